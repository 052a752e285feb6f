/*
 * Keeps the frame clock as static values that the whole program shares. Any code can read them and
 * set the time scale and step limits, while the times, deltas and frame count are private to the
 * class and its two host friends. Scaled, unscaled, fixed and real time are separate totals.
 */
#pragma once

#include <cstdint>

namespace Engine {

class Host;
class TestHost;

// The engine's frame clock, advanced by the host once per frame (its friend: nothing else moves it).
class Time {
public:
    static float DeltaTime() { return s_deltaTime; }
    static float UnscaledDeltaTime() { return s_unscaledDeltaTime; }
    static float FixedDeltaTime() { return s_fixedDeltaTime; }
    static float FixedUnscaledDeltaTime() { return s_fixedDeltaTime; }
    static float MaximumDeltaTime() { return s_maximumDeltaTime; }
    static float ScaledTime() { return static_cast<float>(s_time); }
    static double ScaledTimeAsDouble() { return s_time; }
    static float UnscaledTime() { return static_cast<float>(s_unscaledTime); }
    static double UnscaledTimeAsDouble() { return s_unscaledTime; }
    static float FixedTime() { return static_cast<float>(s_fixedTime); }
    static float RealtimeSinceStartup() { return static_cast<float>(s_realtime); }
    static double RealtimeSinceStartupAsDouble() { return s_realtime; }
    // 64 bits: counting on for longer than any run lasts.
    static int64_t FrameCount() { return s_frameCount; }
    static float TimeScale() { return s_timeScale; }
    static bool InFixedTimeStep() { return s_inFixedStep; }

    // Negative scales become 0, so a scale can stop time but not reverse it.
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    // Keeps the step at 0.0001 s or more; zero, negative values and NaN all end up at that floor.
    static void SetFixedDeltaTime(float dt) { s_fixedDeltaTime = dt > 0.0001f ? dt : 0.0001f; }
    static void SetMaximumDeltaTime(float dt) { s_maximumDeltaTime = dt; }

private:
    friend class Host;
    friend class TestHost;
    // The values a host starts and ends with.
    static void Reset();

    static inline float s_deltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline float s_fixedDeltaTime = 0.02f;
    static inline float s_maximumDeltaTime = 0.3333333f;
    // Totals are doubles because a float grows coarse: past 262,144 s, about three days, its steps
    // are 0.03125 s, wider than the default fixed step.
    static inline double s_time = 0;
    static inline double s_unscaledTime = 0;
    static inline double s_fixedTime = 0;
    static inline double s_realtime = 0;
    static inline int64_t s_frameCount = 0;
    static inline float s_timeScale = 1;
    static inline bool s_inFixedStep = false;
};

}  // namespace Engine
