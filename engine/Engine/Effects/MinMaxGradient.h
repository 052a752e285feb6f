#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Math/Gradient.h"

namespace Engine {

enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3 };

// A particle colour: one colour, a gradient over a fraction 0..1, or a random pick between two
// colours or two gradients.
struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    // In Color mode colorMax is the colour.
    Color colorMin = Color::White();
    Color colorMax = Color::White();
    Gradient gradientMin;
    Gradient gradientMax;  // the gradient in Gradient mode

    MinMaxGradient() = default;
    MinMaxGradient(const Color& color) : colorMax(color) {}  // NOLINT: implicit like a plain colour
    MinMaxGradient(const Gradient& gradient) : mode(ParticleSystemGradientMode::Gradient), gradientMax(gradient) {}  // NOLINT
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

    Color ColorValue() const { return colorMax; }
    // The colour at a fraction (0..1), lerp picking between the two bounds.
    Color Evaluate(float fraction, float lerp = 0) const;
};

// An array is a colour, {"gradient"} a gradient, {"min", "max"} two colours,
// {"gradientMin", "gradientMax"} two gradients.
void from_json(const nlohmann::json& j, MinMaxGradient& gradient);

}  // namespace Engine
