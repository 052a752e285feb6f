/*
 * Holds the frame clock in static fields that Host::RunFrame writes and the getters read. Between
 * frames the values stand still, the realtime ones included, because they grow by the frame length
 * the host is given.
 */
#pragma once

#include <cstdint>

namespace Engine {

class Host;

// The engine's frame clock, advanced by the host once per frame.
class Time {
public:
    static float deltaTime() { return s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static float fixedDeltaTime() { return s_fixedDeltaTime; }
    // The time scale changes how many fixed steps a frame runs, not their length, so both getters
    // return the same step.
    static float fixedUnscaledDeltaTime() { return s_fixedDeltaTime; }
    static float maximumDeltaTime() { return s_maximumDeltaTime; }
    static float time() { return static_cast<float>(s_time); }
    static double timeAsDouble() { return s_time; }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static double unscaledTimeAsDouble() { return s_unscaledTime; }
    static float fixedTime() { return static_cast<float>(s_fixedTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s_realtime); }
    static double realtimeSinceStartupAsDouble() { return s_realtime; }
    static int frameCount() { return s_frameCount; }
    static float timeScale() { return s_timeScale; }
    static bool inFixedTimeStep() { return s_inFixedStep; }

    // A negative scale becomes 0, which stops scaled time and adds nothing towards fixed steps.
    // The current deltaTime stays as it is until the next frame.
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    // The floor keeps the step above zero, which the host's catch-up loop needs to take any steps
    // and to end.
    static void SetFixedDeltaTime(float dt) { s_fixedDeltaTime = dt > 0.0001f ? dt : 0.0001f; }
    static void SetMaximumDeltaTime(float dt) { s_maximumDeltaTime = dt; }

private:
    friend class Host;
    static void Reset();

    static inline float s_deltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline float s_fixedDeltaTime = 0.02f;
    static inline float s_maximumDeltaTime = 0.3333333f;
    // The totals are doubles so that small frame lengths still add up after a long run; the float
    // getters round them.
    static inline double s_time = 0;
    static inline double s_unscaledTime = 0;
    static inline double s_fixedTime = 0;
    static inline double s_realtime = 0;
    static inline int s_frameCount = 0;
    static inline float s_timeScale = 1;
    static inline bool s_inFixedStep = false;
};

}  // namespace Engine
