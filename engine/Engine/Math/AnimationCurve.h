#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// What a curve answers outside the time span of its keys.
enum class WrapMode { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it; an infinite tangent holds the value to the next key
};

// A keyframed curve: cubic Hermite segments between keys sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight from (t0, v0) to (t1, v1); EaseInOut with flat ends.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Kept sorted by time; answers the key's index.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

    WrapMode PreWrapMode() const { return _preWrap; }
    void SetPreWrapMode(WrapMode mode) { _preWrap = mode; }
    WrapMode PostWrapMode() const { return _postWrap; }
    void SetPostWrapMode(WrapMode mode) { _postWrap = mode; }

    // 0 without keys, the one key's value with one.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
    WrapMode _preWrap = WrapMode::Clamp;
    WrapMode _postWrap = WrapMode::Clamp;
};

// {"keys": [{"time", "value", "inTangent", "outTangent"}...], "preWrapMode", "postWrapMode"}, the
// tangents 0 and the modes "Clamp" when left out.
void from_json(const nlohmann::json& j, Keyframe& key);
void from_json(const nlohmann::json& j, WrapMode& mode);
void from_json(const nlohmann::json& j, AnimationCurve& curve);

}  // namespace Engine
