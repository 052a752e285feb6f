#pragma once

#include <filesystem>
#include <functional>
#include <thread>

namespace Engine {

// The parts of a frame, in the order they run.
enum class FramePhase {
    FixedUpdate = 0,  // once per fixed step: components' fixed callbacks
    PhysicsStep,      // once per fixed step, after the fixed callbacks
    Update,           // components' frame callbacks (after pending starts)
    Tasks,            // main-thread queue, resumed tasks, tweens, delayed work
    LateUpdate,       // components' late-frame callbacks
    EndOfFrame,       // end-of-frame waits, then destruction
    Count
};

enum class StartupPhase { BeforeFirstScene, AfterFirstScene };

// The current run as the engine's folders below the host see it: its folders, its frame phases
// and its main thread. The host implements it and is the one current run while it lives.
class IRun {
public:
    using RunnerId = int;

    virtual ~IRun() = default;

    // The running host; null when none runs.
    static IRun* Current();
    // The running host; throws std::logic_error when none runs.
    static IRun& Require();

    virtual const std::filesystem::path& ContentPath() const = 0;
    virtual const std::filesystem::path& DataPath() const = 0;

    // Per-frame work (tweens, delayed calls, per-run state); lower order first within a phase.
    virtual RunnerId AddRunner(FramePhase phase, std::function<void()> runner, int order = 0) = 0;
    virtual void RemoveRunner(RunnerId id) = 0;

    // Thread-safe: runs the action on the main thread in the next Tasks phase.
    virtual void Post(std::function<void()> action) = 0;
    virtual bool IsMainThread() const = 0;
    virtual std::thread::id MainThreadId() const = 0;

    // Hooks run as the host boots, around its first scene; lower order first, then registration order.
    virtual void AddStartupHook(StartupPhase phase, std::function<void()> hook, int order = 0) = 0;

    // Asks the run to stop after the frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;

protected:
    // Set by the host as it starts and ends.
    static void SetCurrent(IRun* run);
};

}  // namespace Engine
