#pragma once

#include <functional>

#include "Engine/Async/Routine.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/RoutineBehaviour.h"

namespace Brannock {

// Runs an action later, on the engine's scaled time (not world time, so it goes on while the
// world is paused): after seconds, after frames, or on the next frame. Every run is a routine of
// one persistent host object named "DelayedCall", made on first use.
class DelayedCall : public Engine::RoutineBehaviour {
    // The host is made by Instance only; a copy would not be the host.
    ENGINE_COMPONENT_NOT_CLONEABLE(DelayedCall)

public:
    // The host; a new one when there is none yet or its object was destroyed.
    static DelayedCall* Instance();

    // After delay seconds of scaled time. An empty action completes the run without a call.
    static Engine::RoutineHandle Run(float delay, std::function<void()> action);
    // At the end of the frame framesDelay frames after the current one (0 or less: this frame's end).
    static Engine::RoutineHandle Run(int framesDelay, std::function<void()> action);
    // In the next frame.
    static Engine::RoutineHandle RunNextFrame(std::function<void()> action);
    [[deprecated("Use RunNextFrame.")]] static Engine::RoutineHandle OnNextFrameRun(std::function<void()> action);

    // Stops that run; an empty handle, a finished or a stopped run is left alone.
    static void Stop(const Engine::RoutineHandle& handle);
    // Stops every run of the host, whoever started it.
    static void StopAll();

private:
    static inline Engine::Ref<DelayedCall> s_instance;
};

}  // namespace Brannock
