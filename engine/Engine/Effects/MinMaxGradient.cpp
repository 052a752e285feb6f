/*
 * Picks or blends a colour by mode, and reads the setting from JSON, where the value's shape and
 * keys choose the mode.
 */
#include "Engine/Effects/MinMaxGradient.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Engine {

Color MinMaxGradient::Evaluate(float fraction, float lerp) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color:
            return colorMax;
        case ParticleSystemGradientMode::Gradient:
            return gradientMax.Evaluate(fraction);
        case ParticleSystemGradientMode::TwoColors:
            // A lerp of 0 gives colorMin and 1 gives colorMax; callers that leave lerp out
            // therefore get the lower bound.
            return Color::Lerp(colorMin, colorMax, lerp);
        case ParticleSystemGradientMode::TwoGradients:
            return Color::Lerp(gradientMin.Evaluate(fraction), gradientMax.Evaluate(fraction), lerp);
    }
    return colorMax;
}

void from_json(const nlohmann::json& j, MinMaxGradient& gradient) {
    // Starting from the defaults keeps nothing of an earlier value, whichever branch follows.
    gradient = MinMaxGradient();
    if (j.is_array()) {
        j.get_to(gradient.colorMax);
    } else if (!j.is_object()) {
        throw std::invalid_argument("a particle colour is a colour or an object");
    } else if (j.contains("gradient")) {
        gradient.mode = ParticleSystemGradientMode::Gradient;
        j.at("gradient").get_to(gradient.gradientMax);
    } else if (j.contains("min") || j.contains("max")) {
        // Either key selects two colours, but at() then needs both, so {"min"} alone throws
        // instead of falling back to white.
        gradient.mode = ParticleSystemGradientMode::TwoColors;
        j.at("min").get_to(gradient.colorMin);
        j.at("max").get_to(gradient.colorMax);
    } else {
        gradient.mode = ParticleSystemGradientMode::TwoGradients;
        j.at("gradientMin").get_to(gradient.gradientMin);
        j.at("gradientMax").get_to(gradient.gradientMax);
    }
}

}  // namespace Engine
