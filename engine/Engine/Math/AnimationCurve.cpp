/*
 * Evaluates keyframed curves and reads them from JSON. The constructor and AddKey keep the keys in
 * time order, which the binary searches in AddKey and Evaluate depend on. Evaluate first brings a
 * time outside the keys back into their span with the pre or post wrap mode, then finds the two
 * keys around it and blends them with Hermite.
 */
#include "Engine/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

namespace Engine {
namespace {
bool KeyBefore(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The time moved into [start, end] by the wrap mode.
float Wrap(float t, float start, float end, WrapMode mode) {
    // A span of 0, when the first and last keys share a time, must not reach fmod, so it clamps in
    // any mode.
    const float span = end - start;
    if (mode == WrapMode::Clamp || span <= 0) return std::clamp(t, start, end);
    // With keys from 0 to 2, time 5 loops to 1. PingPong uses a period of 4, so time 3 is on the
    // way back and gives 4 - 3 = 1.
    float x = std::fmod(t - start, mode == WrapMode::Loop ? span : 2 * span);
    // fmod keeps the sign of its first argument: looping -0.5 over a span of 2 leaves -0.5, which
    // becomes 1.5.
    if (x < 0) x += mode == WrapMode::Loop ? span : 2 * span;
    if (mode == WrapMode::PingPong && x > span) x = 2 * span - x;
    return start + x;
}

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    const float dt = b.time - a.time;
    if (dt <= 0) return a.value;
    // An infinite tangent on either side of the segment makes it a step; in the polynomial it
    // would give infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so dt scales them to the segment.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * dt * b.inTangent;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), KeyBefore);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key with the time of existing ones goes after them, the same order the stable sort gives.
    auto pos = std::upper_bound(_keys.begin(), _keys.end(), key, KeyBefore);
    auto at = _keys.insert(pos, key);
    return static_cast<int>(at - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys[0].value;
    const float start = _keys.front().time, end = _keys.back().time;
    if (time < start) time = Wrap(time, start, end, _preWrap);
    if (time > end) time = Wrap(time, start, end, _postWrap);
    // Past these two returns the time lies strictly inside the span, so the search finds a next
    // key that has one before it.
    if (time <= start) return _keys.front().value;
    if (time >= end) return _keys.back().value;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

void from_json(const nlohmann::json& j, Keyframe& key) {
    using JsonNumber::Read;
    key.time = Read<float>(j.at("time"), "time");
    key.value = Read<float>(j.at("value"), "value");
    key.inTangent = j.contains("inTangent") ? Read<float>(j.at("inTangent"), "inTangent") : 0.0f;
    key.outTangent = j.contains("outTangent") ? Read<float>(j.at("outTangent"), "outTangent") : 0.0f;
}

void from_json(const nlohmann::json& j, WrapMode& mode) {
    const std::string name = j.get<std::string>();
    if (name == "Clamp") {
        mode = WrapMode::Clamp;
    } else if (name == "Loop") {
        mode = WrapMode::Loop;
    } else if (name == "PingPong") {
        mode = WrapMode::PingPong;
    } else {
        throw std::invalid_argument("unknown wrap mode \"" + name + "\"");
    }
}

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    // Assigning a new curve also resets both wrap modes to Clamp, so modes absent from the JSON
    // don't keep earlier values.
    curve = AnimationCurve(j.at("keys").get<std::vector<Keyframe>>());
    if (j.contains("preWrapMode")) curve.SetPreWrapMode(j.at("preWrapMode").get<WrapMode>());
    if (j.contains("postWrapMode")) curve.SetPostWrapMode(j.at("postWrapMode").get<WrapMode>());
}

}  // namespace Engine
