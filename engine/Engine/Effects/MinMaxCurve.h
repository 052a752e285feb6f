#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Engine/Math/AnimationCurve.h"

namespace Engine {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

// A particle property: one constant, a random pick between two, or curves over the system's cycle.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    // In Constant mode constantMax is the constant.
    float constantMin = 0;
    float constantMax = 0;
    float curveMultiplier = 1;
    AnimationCurve curveMin;
    AnimationCurve curveMax;  // the curve in Curve mode

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: implicit like a plain number
    MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    float Constant() const { return constantMax; }
    // The value at a point of the cycle (0..1), lerp picking between the two bounds.
    float Evaluate(float cycleFraction, float lerp) const;
};

// A number is a constant, {"min", "max"} two constants, {"curve"} or {"curveMin", "curveMax"}
// curves (with an optional "multiplier").
void from_json(const nlohmann::json& j, MinMaxCurve& curve);

}  // namespace Engine
