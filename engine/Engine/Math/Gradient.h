#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Math/Color.h"

namespace Engine {

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // each key's value holds from the key before it up to its own time
};

struct GradientColorKey {
    Color color;  // alpha ignored: alpha has its own keys
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// A colour over a fraction 0..1, from colour keys and alpha keys (each sorted by time). Outside the
// keys the nearest key holds; without colour keys the colour is white, without alpha keys opaque.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    GradientMode Mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

// {"mode": "Blend"|"Fixed", "colorKeys": [{"color": [r, g, b], "time"}...], "alphaKeys": [{"alpha", "time"}...]},
// every member optional.
void from_json(const nlohmann::json& j, GradientMode& mode);
void from_json(const nlohmann::json& j, GradientColorKey& key);
void from_json(const nlohmann::json& j, GradientAlphaKey& key);
void from_json(const nlohmann::json& j, Gradient& gradient);

}  // namespace Engine
