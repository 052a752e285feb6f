#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Routine.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/RoutineBehaviour.h"
#include "MainThreadHelper/ThreadSafeEvent.h"

namespace Engine {
class Host;
}

namespace Brannock {

// The persistent lifecycle object: the application's focus, pause, quit, per-frame and
// immediate-mode interface callbacks as class-wide events, timed routines for plain objects,
// a queue of actions that other threads hand to the main thread, and a few application values
// readable from any thread. Lives on a persistent object named after the class.
class MainThreadHelper : public Engine::RoutineBehaviour {
    // One per application; a copy would drain and raise a second time.
    ENGINE_COMPONENT_NOT_CLONEABLE(MainThreadHelper)

public:
    // Its frame callback precedes every other behaviour's, so that queued actions run before the
    // frame's ApplicationUpdate subscribers and before the engine-events listener ticks the world.
    static constexpr int ExecutionOrder = -1000;

    MainThreadHelper();
    ~MainThreadHelper() override;

    static inline ThreadSafeEvent<bool> ApplicationFocusChanged;
    static inline ThreadSafeEvent<bool> ApplicationPauseStatusChanged;
    // The host is being destroyed: the application ends.
    static inline ThreadSafeEvent<> ApplicationQuit;
    // Every frame, after the queued actions.
    static inline ThreadSafeEvent<> ApplicationUpdate;
    static inline ThreadSafeEvent<> ApplicationOnGui;

    // Registers the start-up hook that runs before the first scene loads.
    static void Install(Engine::Host& host);
    // What the hook does: makes the host, caches the data folder, version and product name, and
    // records the calling thread as the main thread.
    static void OnStartup();

    // The host: null once the application began closing. Without a live one, a single helper in
    // the loaded scenes becomes it; several are all destroyed; none, a new one is made. From another
    // thread it answers the existing host and never makes one.
    static MainThreadHelper* Instance();
    static bool IsMainThread();
    // The values cached at start-up; empty without a host.
    static std::string GetPersistentDataPath();
    static std::string GetVersion();
    static std::string ProductName();

    // Empty handle when there is no host.
    static Engine::RoutineHandle StartRoutineFromMainThread(Engine::Routine routine);
    static void StopRoutineFromMainThread(const Engine::RoutineHandle& run);
    static void StopRoutineFromMainThread(const Engine::Routine& routine);

    // Any thread: queues the action for the host's next drain; dropped once the application is
    // closing. A thread other than the main one that finds no host yet hands the action to the
    // engine's main-loop queue, which makes the host on the main thread and queues it there.
    // Throws std::logic_error when no engine host runs and none ever made the helper.
    static void Run(std::function<void()> action);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    static MainThreadHelper* Create();
    static MainThreadHelper* BecomeHost(MainThreadHelper* helper);
    static bool OnEngineMainThread();
    // The closing flag belongs to the engine host that was running when it was set.
    static bool ClosingLocked();
    static std::string Cached(std::string MainThreadHelper::*value);

    bool IsHost() const { return s_instance.Get() == this; }
    void DrainQueue();

    std::deque<std::function<void()>> _queue;  // guarded by s_lock
    std::atomic<bool> _hasQueued{false};
    std::string _persistentDataPath;
    std::string _version;
    std::string _productName;
    Engine::ScopedSubscription _focusSubscription;
    Engine::ScopedSubscription _pauseSubscription;
    Engine::ScopedSubscription _guiSubscription;

    // Held while queued actions run, so that an action may queue another.
    static inline std::recursive_mutex s_lock;
    static inline MainThreadHelper* s_host = nullptr;  // for other threads; guarded by s_lock
    static inline Engine::Ref<MainThreadHelper> s_instance;
    static inline std::atomic<std::thread::id> s_mainThread{};
    static inline bool s_closing = false;                    // guarded by s_lock
    static inline Engine::CancellationToken s_closingSession;  // guarded by s_lock
};

}  // namespace Brannock
