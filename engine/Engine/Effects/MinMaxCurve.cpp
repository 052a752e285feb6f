/*
 * Turns a curve setting into one number by its mode, and reads such settings from JSON, where the
 * keys present choose the mode.
 */
#include "Engine/Effects/MinMaxCurve.h"

#include <nlohmann/json.hpp>

namespace Engine {

float MinMaxCurve::Evaluate(float cycleFraction, float lerp) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            // With bounds 2 and 6, a lerp of 0.25 gives 2 + 4 * 0.25 = 3.
            return constantMin + (constantMax - constantMin) * lerp;
        case ParticleSystemCurveMode::Curve:
            return curveMax.Evaluate(cycleFraction) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves: {
            const float lo = curveMin.Evaluate(cycleFraction), hi = curveMax.Evaluate(cycleFraction);
            return (lo + (hi - lo) * lerp) * curveMultiplier;
        }
    }
    return constantMax;
}

void from_json(const nlohmann::json& j, MinMaxCurve& curve) {
    curve = MinMaxCurve();
    if (j.is_number()) {
        curve.constantMax = j.get<float>();
        return;
    }
    // One bound is enough: {"max": 3} runs from 0 to 3. These keys win over curve keys, and
    // "multiplier" is not read here.
    if (j.contains("min") || j.contains("max")) {
        curve = MinMaxCurve(j.value("min", 0.0f), j.value("max", 0.0f));
        return;
    }
    curve.curveMultiplier = j.value("multiplier", 1.0f);
    if (j.contains("curve")) {
        curve.mode = ParticleSystemCurveMode::Curve;
        j.at("curve").get_to(curve.curveMax);
    } else {
        curve.mode = ParticleSystemCurveMode::TwoCurves;
        // at() throws when either curve is missing.
        j.at("curveMin").get_to(curve.curveMin);
        j.at("curveMax").get_to(curve.curveMax);
    }
}

}  // namespace Engine
