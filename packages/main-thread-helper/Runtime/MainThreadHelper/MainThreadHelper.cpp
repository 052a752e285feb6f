/*
 * Runs actions from any thread on the main thread and passes the application's callbacks on as
 * static events. Instance finds or makes the one host, which is held twice: in s_instance for the
 * main thread and in s_host, under s_lock, for the others. Run queues an action, and the host's
 * Update drains the queue before it raises ApplicationUpdate. Once the host is destroyed,
 * s_closing keeps a new one from being made until an engine host with another session token is
 * running.
 */
#include "MainThreadHelper/MainThreadHelper.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Async/TaskScheduler.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"

namespace Brannock {
namespace {

constexpr const char* kClassName = "MainThreadHelper";

// The exit token serves as the identity of one engine run: ClosingLocked compares it with the
// token saved at closing.
Engine::CancellationToken CurrentSession() {
    Engine::Host* host = Engine::Host::Current();
    return host ? host->Tasks().ApplicationExitToken() : Engine::CancellationToken();
}

std::vector<MainThreadHelper*> FindInLoadedScenes() {
    std::vector<MainThreadHelper*> found;
    auto& scenes = Engine::SceneManager::Current();
    auto collect = [&](const Engine::Scene& scene) {
        for (Engine::SceneObject* root : scene.GetRootSceneObjects())
            for (MainThreadHelper* helper : root->GetComponentsInChildren<MainThreadHelper>()) found.push_back(helper);
    };
    for (int i = 0; i < scenes.SceneCount(); ++i) collect(*scenes.GetSceneAt(i));
    collect(scenes.PersistentScene());
    return found;
}

}  // namespace

MainThreadHelper::MainThreadHelper() { SetExecutionOrder(ExecutionOrder); }

MainThreadHelper::~MainThreadHelper() {
    std::lock_guard lock(s_lock);
    // The comparison keeps a destroyed duplicate from clearing the pointer to the real host.
    if (s_host == this) s_host = nullptr;
}

void MainThreadHelper::Install(Engine::Host& host) {
    host.AddStartupHook(Engine::StartupPhase::BeforeFirstScene, [] { OnStartup(); });
}

void MainThreadHelper::OnStartup() {
    MainThreadHelper* host = Instance();
    if (host) {
        // Other threads read these strings through Cached, so they are written under the same
        // lock.
        std::lock_guard lock(s_lock);
        host->_persistentDataPath = Engine::Application::PersistentDataPath();
        host->_version = Engine::Application::Version();
        host->_productName = Engine::Application::ProductName();
    }
    // Recorded even when there is no host, since IsMainThread does not need one.
    s_mainThread = std::this_thread::get_id();
}

// The caller must hold s_lock. Besides answering, it clears the closing state when a new session
// is found, so the helper can be made again.
bool MainThreadHelper::ClosingLocked() {
    if (!s_closing) return false;
    if (!Engine::Host::Current() || CurrentSession() == s_closingSession) return true;
    // A new engine host: a new application session.
    s_closing = false;
    s_closingSession = {};
    return false;
}

bool MainThreadHelper::OnEngineMainThread() {
    Engine::Host* host = Engine::Host::Current();
    return host && host->IsMainThread();
}

MainThreadHelper* MainThreadHelper::Instance() {
    {
        std::lock_guard lock(s_lock);
        if (ClosingLocked()) return nullptr;
        // Other threads leave here with the existing host or null, because the search and creation
        // below work on scene objects.
        if (!OnEngineMainThread()) return s_host;
    }
    if (MainThreadHelper* live = s_instance.Get(); live && !live->IsDestroyed()) return live;

    std::vector<MainThreadHelper*> found = FindInLoadedScenes();
    if (found.size() == 1) {
        Engine::SceneObject* object = found.front()->GetSceneObject();
        // Renamed and made persistent, so that an adopted helper ends up like one from Create.
        object->SetName(kClassName);
        Engine::Object::DontDestroyOnLoad(object);
        return BecomeHost(found.front());
    }
    if (found.size() > 1) {
        Engine::Debug::LogError(std::string("You have more than one ") + kClassName +
                                " in the scene. Sry, i'll kill them...'");
        // None of them is kept: with three found, all three objects go and a new one is made
        // below.
        for (MainThreadHelper* helper : found) Engine::Object::Destroy(helper->GetSceneObject());
    }
    return BecomeHost(Create());
}

MainThreadHelper* MainThreadHelper::Create() {
    Engine::SceneObject* object = Engine::SceneObject::Create(kClassName);
    auto* helper = object->AddComponent<MainThreadHelper>();
    Engine::Object::DontDestroyOnLoad(object);
    return helper;
}

MainThreadHelper* MainThreadHelper::BecomeHost(MainThreadHelper* helper) {
    s_instance = helper;
    // Instance gets here on the main thread only, but other threads read s_host, hence the lock
    // for it.
    std::lock_guard lock(s_lock);
    s_host = helper;
    return helper;
}

bool MainThreadHelper::IsMainThread() {
    std::thread::id main = s_mainThread;
    // Until OnStartup has run the stored id is the default one, and the answer is false on every
    // thread.
    return main != std::thread::id() && main == std::this_thread::get_id();
}

std::string MainThreadHelper::Cached(std::string MainThreadHelper::*value) {
    MainThreadHelper* host = Instance();
    // The host may be destroyed between Instance returning and this point. Its destructor takes
    // the same lock, so a host found under it stays valid while the string is copied.
    std::lock_guard lock(s_lock);
    // Another thread may only read the host it finds under the lock.
    if (!OnEngineMainThread()) host = ClosingLocked() ? nullptr : s_host;
    return host ? host->*value : std::string();
}

std::string MainThreadHelper::GetPersistentDataPath() { return Cached(&MainThreadHelper::_persistentDataPath); }
std::string MainThreadHelper::GetVersion() { return Cached(&MainThreadHelper::_version); }
std::string MainThreadHelper::ProductName() { return Cached(&MainThreadHelper::_productName); }

Engine::RoutineHandle MainThreadHelper::StartRoutineFromMainThread(Engine::Routine routine) {
    MainThreadHelper* host = Instance();
    return host ? host->StartRoutine(std::move(routine)) : Engine::RoutineHandle();
}

void MainThreadHelper::StopRoutineFromMainThread(const Engine::RoutineHandle& run) {
    if (MainThreadHelper* host = Instance()) host->StopRoutine(run);
}

void MainThreadHelper::StopRoutineFromMainThread(const Engine::Routine& routine) {
    if (MainThreadHelper* host = Instance()) host->StopRoutine(routine);
}

void MainThreadHelper::Run(std::function<void()> action) {
    {
        std::lock_guard lock(s_lock);
        if (ClosingLocked()) return;
        // With a host present, even a call on the main thread only queues; the action does not run
        // inside Run, but in a drain.
        if (s_host) {
            s_host->_queue.push_back(std::move(action));
            s_host->_hasQueued = true;
            return;
        }
    }
    if (OnEngineMainThread()) {
        // Makes the host if needed; null means the application is closing, and the action is
        // dropped.
        MainThreadHelper* host = Instance();
        if (!host) return;
        std::lock_guard lock(s_lock);
        host->_queue.push_back(std::move(action));
        host->_hasQueued = true;
        return;
    }
    // Scene objects are made on the main thread only.
    Engine::Host* engine = Engine::Host::Current();
    if (!engine) throw std::logic_error("MainThreadHelper.Run: no engine host is running.");
    // On the main thread the posted Run takes the branch above, or the first one if a host has
    // appeared by then.
    engine->Post([action = std::move(action)]() mutable { Run(std::move(action)); });
}

void MainThreadHelper::OnEnable() {
    if (MainThreadHelper* host = s_instance.Get(); host && host != this) {
        // An extra helper takes its whole object with it and returns before subscribing.
        Engine::Object::Destroy(GetSceneObject());
        return;
    }
    _focusSubscription = Engine::Application::focusChanged.Subscribe([this](bool focused) {
        // Checked at each raise, not when subscribing, because a helper can be enabled before
        // Instance makes it the host.
        if (IsHost()) ApplicationFocusChanged.Raise(focused);
    });
    _pauseSubscription = Engine::Application::pauseChanged.Subscribe([this](bool paused) {
        if (IsHost()) ApplicationPauseStatusChanged.Raise(paused);
    });
    _guiSubscription = Engine::Application::gui.Subscribe([] { ApplicationOnGui.Raise(); });
}

void MainThreadHelper::OnDisable() {
    // The focus and pause callbacks capture this, so they must not outlive the enabled state;
    // OnEnable subscribes again.
    _focusSubscription.Reset();
    _pauseSubscription.Reset();
    _guiSubscription.Reset();
    RoutineBehaviour::OnDisable();
}

void MainThreadHelper::Update() {
    DrainQueue();
    ApplicationUpdate.Raise();
}

void MainThreadHelper::DrainQueue() {
    // Spares the lock on frames with nothing queued. An action added just after this test waits
    // for the next frame.
    if (!_hasQueued) return;
    // Held for the whole loop, so other threads calling Run wait until the drain ends. An action
    // that calls Run itself re-enters the lock, and what it queues runs in this same loop.
    std::lock_guard lock(s_lock);
    while (!_queue.empty()) {
        // Off the queue before it runs: an action that fails is dropped, not retried every frame.
        std::function<void()> action = std::move(_queue.front());
        _queue.pop_front();
        // Cleared before the action runs, so that a Run inside it can set the flag again. After a
        // failure with actions left, the flag is still set and the next frame goes on with them.
        if (_queue.empty()) _hasQueued = false;
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            // The rest waits for the next frame.
            Engine::Debug::LogException(e, this);
            break;
        } catch (...) {
            Engine::Debug::LogException(std::current_exception(), this);
            break;
        }
    }
}

void MainThreadHelper::OnDestroy() {
    RoutineBehaviour::OnDestroy();
    // Losing a duplicate does not mean that the application ends.
    if (!IsHost()) return;
    {
        std::lock_guard lock(s_lock);
        s_closing = true;
        s_closingSession = CurrentSession();
        s_host = nullptr;
    }
    // Raised outside the lock and after s_closing is set: a subscriber that calls Instance gets
    // null, and one that calls Run has its action dropped.
    ApplicationQuit.Raise();
}

}  // namespace Brannock
