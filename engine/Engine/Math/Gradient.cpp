/*
 * Evaluates a gradient from two independent key lists and reads gradients from JSON. SetKeys sorts
 * both lists, and the constructor and JSON reader go through it, so Sample can search them by
 * time. Evaluate runs Sample once for the colour and once for the alpha, then joins the results.
 */
#include "Engine/Math/Gradient.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

namespace Engine {
namespace {
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys sharing a time keep the order they were given in; that order decides which
    // one applies on each side of a hard edge.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The value of sorted keys at t; lerp blends two values.
template <class Key, class Value, class Get, class Lerp>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Get get, Lerp lerp) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Finds the first key at or after t. The returns above make sure that it exists and isn't the
    // first key, so next - 1 is valid.
    auto next = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float x) { return k.time < x; });
    // With Fixed keys at 0, 0.5 and 1, t = 0.3 and t = 0.5 both give the key at 0.5, and t = 0.6
    // gives the one at 1.
    if (mode == GradientMode::Fixed || next->time == t) return get(*next);
    const Key& prev = *(next - 1);
    // Here prev.time < t < next->time, so the divisor is above 0 even when other keys share a
    // time.
    return lerp(get(prev), get(*next), (t - prev.time) / (next->time - prev.time));
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : _mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        _colorKeys, time, _mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float f) { return Color::LerpUnclamped(a, b, f); });
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample(
        _alphaKeys, time, _mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

void from_json(const nlohmann::json& j, GradientMode& mode) {
    const std::string name = j.get<std::string>();
    if (name == "Blend") {
        mode = GradientMode::Blend;
    } else if (name == "Fixed") {
        mode = GradientMode::Fixed;
    } else {
        throw std::invalid_argument("unknown gradient mode \"" + name + "\"");
    }
}

void from_json(const nlohmann::json& j, GradientColorKey& key) {
    key.color = j.at("color").get<Color>();
    key.time = JsonNumber::Read<float>(j.at("time"), "time");
}

void from_json(const nlohmann::json& j, GradientAlphaKey& key) {
    key.alpha = JsonNumber::Read<float>(j.at("alpha"), "alpha");
    key.time = JsonNumber::Read<float>(j.at("time"), "time");
}

void from_json(const nlohmann::json& j, Gradient& gradient) {
    // Content may list its keys in any order, since the constructor sorts them. The gradient is
    // replaced as a whole: a missing list becomes empty instead of keeping the old keys.
    gradient = Gradient(j.value("colorKeys", std::vector<GradientColorKey>{}),
                        j.value("alphaKeys", std::vector<GradientAlphaKey>{}),
                        j.contains("mode") ? j.at("mode").get<GradientMode>() : GradientMode::Blend);
}

}  // namespace Engine
