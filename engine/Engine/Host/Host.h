#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Run.h"

namespace Engine {

class DataFolderLock;
class SceneManager;
class TaskScheduler;

struct HostOptions {
    std::filesystem::path contentPath;  // empty: the source tree's content/
    std::filesystem::path dataPath;     // the persistent data folder; empty: a temporary folder
    float fixedDeltaTime = 0.02f;
    // When true the wall clock is frozen and moves with the frames (tests, runs faster than real time).
    bool clockFollowsFrames = false;
    // The seed of the host's random numbers (Random): one seed, one sequence of draws.
    std::int32_t randomSeed = 0;
    // The device's unique identifier the run reports (SystemInfo); empty: the default one.
    std::string deviceUniqueIdentifier;
};

// The headless engine: owns the scenes, the task scheduler and the frame loop, and is the current
// run (IRun) of the folders below it. One host exists at a time.
class Host : public IRun {
public:

    // Claims the data folder for this host's life; throws DataFolderError when it cannot
    // (see DataFolderLock).
    explicit Host(HostOptions options = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host() override;

    static Host* Current();
    // The current host; throws std::logic_error when there is none.
    static Host& Require();

    const HostOptions& Options() const { return _options; }
    const std::filesystem::path& ContentPath() const override { return _options.contentPath; }
    const std::filesystem::path& DataPath() const override { return _options.dataPath; }

    // Hooks run by Boot around the first scene; lower order first, then registration order.
    void AddStartupHook(StartupPhase phase, std::function<void()> hook, int order = 0) override;
    // Runs the before-first-scene hooks, loads the first scene, runs the after-first-scene hooks.
    void Boot(const std::string& firstScene);
    bool IsBooted() const { return _booted; }

    // Runs one frame whose unscaled length is deltaSeconds.
    void RunFrame(float deltaSeconds);

    // Per-frame work of other engine parts (tweens, delayed calls); lower order first within a phase.
    RunnerId AddRunner(FramePhase phase, std::function<void()> runner, int order = 0) override;
    void RemoveRunner(RunnerId id) override;

    // Thread-safe: runs the action on the main thread in the next Tasks phase.
    void Post(std::function<void()> action) override;
    bool IsMainThread() const override { return std::this_thread::get_id() == _mainThread; }
    std::thread::id MainThreadId() const override { return _mainThread; }

    void Quit() override { _quitRequested = true; }
    bool QuitRequested() const override { return _quitRequested; }

    SceneManager& Scenes() { return *_scenes; }
    TaskScheduler& Tasks() { return *_tasks; }

private:
    struct Runner {
        RunnerId id;
        int order;
        // On the heap once, so that it stays put while the list changes under its own call.
        std::unique_ptr<std::function<void()>> fn;
        bool removed = false;
    };
    struct Hook {
        StartupPhase phase;
        int order;
        std::function<void()> fn;
    };

    void RunPhase(FramePhase phase);
    void InsertRunner(FramePhase phase, Runner runner);
    void RunHooks(StartupPhase phase);
    void DrainPosted();

    HostOptions _options;
    std::thread::id _mainThread;
    bool _booted = false;
    bool _quitRequested = false;
    bool _ownsDataPath = false;
    float _fixedAccumulator = 0;
    RunnerId _nextRunnerId = 1;
    std::vector<Runner> _runners[static_cast<int>(FramePhase::Count)];
    // Runners added to the phase that is running join it once its walk is over.
    FramePhase _runningPhase = FramePhase::Count;
    std::vector<Runner> _arrivingRunners;
    std::vector<Hook> _hooks;
    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    std::unique_ptr<DataFolderLock> _dataFolder;
    std::unique_ptr<TaskScheduler> _tasks;
    std::unique_ptr<SceneManager> _scenes;
};

}  // namespace Engine
