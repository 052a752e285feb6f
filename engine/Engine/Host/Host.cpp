/*
 * Carries one run of the engine from claiming the data folder to taking the scenes down. Boot must
 * come before RunFrame, which advances the clock and then runs starts, fixed steps, updates,
 * posted actions with tasks and tweens, late updates and end-of-frame work, with queued
 * destruction last. Each frame phase has its own list of runners sorted by order, which RunPhase
 * walks after the engine's own work for that phase. The posted actions sit behind a mutex, so
 * other threads hand work over through Post.
 */
#include "Engine/Host/Host.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "Engine/Async/TaskScheduler.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GuardedCall.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweening/Tweens.h"

#ifndef GEARTIDE_CONTENT_DIR
#define GEARTIDE_CONTENT_DIR "content"
#endif

namespace Engine {
namespace {
Host* g_current = nullptr;

// The process id and the counter keep hosts apart; anything an earlier process with the same id
// left under that name is removed first.
std::filesystem::path MakeTemporaryDataPath() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("geartide-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    return base;
}
}  // namespace

Host::Host(HostOptions options) : _options(std::move(options)), _mainThread(std::this_thread::get_id()) {
    if (g_current) throw std::logic_error("An engine host already exists.");
    if (_options.contentPath.empty()) _options.contentPath = GEARTIDE_CONTENT_DIR;
    if (_options.dataPath.empty()) {
        _options.dataPath = MakeTemporaryDataPath();
        _ownsDataPath = true;
    }
    // Claimed before g_current is set, so if this throws no host is registered and another can
    // still be created.
    _dataFolder = std::make_unique<DataFolderLock>(_options.dataPath);
    Time::Reset();
    Time::SetFixedDeltaTime(_options.fixedDeltaTime);
    Physics::Reset();
    Tweens::Reset();
    g_current = this;
    SetCurrent(this);
    Random::InitState(_options.randomSeed);
    if (!_options.deviceUniqueIdentifier.empty()) SystemInfo::SetDeviceUniqueIdentifier(_options.deviceUniqueIdentifier);
    // Made once this host is current, so that code run by these two constructors can find it.
    _tasks = std::make_unique<TaskScheduler>();
    _scenes = std::make_unique<SceneManager>(*this);
}

Host::~Host() {
    // No tween steps or calls back while the host comes down.
    Tweens::Reset();
    // Abandoned tasks first: their frames may refer to scene objects.
    _tasks->DestroyAll();
    _scenes->DestroyAll();
    // A second time, for tasks started while the scenes were being destroyed. The host is still
    // current up to here, so code run by the teardown can call Require.
    _tasks->DestroyAll();
    _scenes.reset();
    _tasks.reset();
    g_current = nullptr;
    SetCurrent(nullptr);
    // The frame clock and the physics settings are the host's: none of it outlives it.
    Time::Reset();
    Physics::Reset();
    if (_ownsDataPath) {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(_options.dataPath, ec);
    }
}

Host* Host::Current() { return g_current; }

Host& Host::Require() {
    if (!g_current) throw std::logic_error("No engine host is running.");
    return *g_current;
}

void Host::AddStartupHook(StartupPhase phase, std::function<void()> hook, int order) {
    _hooks.push_back({phase, order, std::move(hook)});
}

// Works on copies, so a hook may add further hooks without disturbing the walk; one added for the
// phase already running is not run by it.
void Host::RunHooks(StartupPhase phase) {
    std::vector<Hook> hooks;
    for (auto& h : _hooks)
        if (h.phase == phase) hooks.push_back(h);
    std::stable_sort(hooks.begin(), hooks.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
    for (auto& h : hooks) GuardedCall(h.fn);
}

void Host::Boot(const std::string& firstScene) {
    if (_booted) throw std::logic_error("The host has already booted.");
    // Set before the hooks run, so a hook that calls Boot gets the exception and not a second
    // first scene.
    _booted = true;
    RunHooks(StartupPhase::BeforeFirstScene);
    _scenes->LoadSceneImmediate(firstScene, /*additive=*/false);
    RunHooks(StartupPhase::AfterFirstScene);
}

Host::RunnerId Host::AddRunner(FramePhase phase, std::function<void()> runner, int order) {
    RunnerId id = _nextRunnerId++;
    Runner entry{id, order, std::make_unique<std::function<void()>>(std::move(runner))};
    // Outside a walk _runningPhase is Count, which matches no real phase, so the runner is
    // inserted at once.
    if (phase == _runningPhase) {
        _arrivingRunners.push_back(std::move(entry));
    } else {
        InsertRunner(phase, std::move(entry));
    }
    return id;
}

void Host::InsertRunner(FramePhase phase, Runner runner) {
    auto& list = _runners[static_cast<int>(phase)];
    // upper_bound places a runner behind those of equal order: with orders 0, 0, 1000 a new 0 goes
    // in at index 2.
    auto pos = std::upper_bound(list.begin(), list.end(), runner.order,
                                [](int o, const Runner& r) { return o < r.order; });
    list.insert(pos, std::move(runner));
}

// Only marks the runner, so one may remove itself or another during the walk: its function object
// lives until RunPhase has finished walking that phase. An unknown id changes nothing.
void Host::RemoveRunner(RunnerId id) {
    auto mark = [id](std::vector<Runner>& list) {
        for (auto& r : list) {
            if (r.id == id) r.removed = true;
        }
    };
    for (auto& list : _runners) mark(list);
    mark(_arrivingRunners);
}

void Host::RunPhase(FramePhase phase) {
    auto& list = _runners[static_cast<int>(phase)];
    // Runners added meanwhile wait in _arrivingRunners, so the walk sees a list that only shrinks
    // at its end; they run from the next frame on.
    _runningPhase = phase;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].removed) continue;
        GuardedCall(*list[i].fn);
    }
    _runningPhase = FramePhase::Count;
    std::erase_if(list, [](const Runner& r) { return r.removed; });
    if (!_arrivingRunners.empty()) {
        // A runner removed before it ever joined the list is dropped here.
        for (auto& r : _arrivingRunners)
            if (!r.removed) InsertRunner(phase, std::move(r));
        _arrivingRunners.clear();
    }
}

void Host::Post(std::function<void()> action) {
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(action));
}

void Host::DrainPosted() {
    std::vector<std::function<void()>> batch;
    {
        // The lock is held only for the swap. An action that calls Post while it runs would
        // otherwise block on the mutex its own thread holds.
        std::lock_guard lock(_postMutex);
        batch.swap(_posted);
    }
    // Actions posted while the batch runs wait for the next frame.
    for (auto& a : batch) GuardedCall(a);
}

void Host::RunFrame(float deltaSeconds) {
    if (!_booted) throw std::logic_error("Boot the host before running frames.");
    if (deltaSeconds < 0) deltaSeconds = 0;
    float unscaled = deltaSeconds;
    // The cap applies before the time scale, and only to scaled time. A frame of 0.5 s with a
    // maximum of 0.25 and a scale of 2 gives a deltaTime of 0.5, while the unscaled clocks also
    // advance by the full 0.5.
    float clamped = std::min(unscaled, Time::s_maximumDeltaTime);
    Time::s_frameCount++;
    Time::s_unscaledDeltaTime = unscaled;
    Time::s_deltaTime = clamped * Time::s_timeScale;
    Time::s_unscaledTime += unscaled;
    Time::s_realtime += unscaled;
    Time::s_time += Time::s_deltaTime;
    // In whole ticks, not rounded to the millisecond as FromSeconds does: at 60 frames a second that
    // rounding would run the clock 2% ahead of the frames.
    if (_options.clockFollowsFrames)
        Clock::Advance(TimeSpan(std::llround(static_cast<double>(unscaled) * TimeSpan::TicksPerSecond)));

    // A behaviour's Start precedes its first fixed step as well as its first frame.
    _scenes->DispatchStarts();

    // Fixed steps catch up with scaled time.
    _fixedAccumulator += Time::s_deltaTime;
    // Read once, so a fixed step length changed by a callback takes effect in the next frame.
    const float step = Time::s_fixedDeltaTime;
    // Whole steps are taken and the rest is carried over: with a step of 0.02 a frame of 0.05 runs
    // two and leaves 0.01. The small tolerance lets a step run when float rounding leaves the sum
    // just short of it.
    while (_fixedAccumulator + 1e-6f >= step && step > 0) {
        _fixedAccumulator -= step;
        Time::s_inFixedStep = true;
        Time::s_fixedTime += step;
        _scenes->DispatchFixedUpdate();
        RunPhase(FramePhase::FixedUpdate);
        if (Physics::AutoSimulation()) Physics::Simulate(step);
        RunPhase(FramePhase::PhysicsStep);
        Time::s_inFixedStep = false;
    }

    _scenes->DispatchUpdate();
    RunPhase(FramePhase::Update);

    // Posted actions run before the tasks, so what they change is seen by tasks resumed in the
    // same frame.
    DrainPosted();
    _tasks->RunFrame();
    Tweens::RunFrame();
    RunPhase(FramePhase::Tasks);

    _scenes->DispatchLateUpdate();
    RunPhase(FramePhase::LateUpdate);

    _tasks->RunEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    _scenes->ProcessDestroyQueue();
}

}  // namespace Engine
