#include "DelayedCalls/DelayedCall.h"

#include <utility>

#include "Engine/Scene/SceneObject.h"

namespace Brannock {
namespace {

Engine::Routine AfterSeconds(float delay, std::function<void()> action) {
    co_await Engine::WaitForSeconds{delay};
    if (action) action();
}

Engine::Routine AfterFrames(int framesDelay, std::function<void()> action) {
    co_await Engine::WaitForEndOfFrame{};
    while (framesDelay > 0) {
        co_await Engine::WaitForEndOfFrame{};
        --framesDelay;
    }
    if (action) action();
}

Engine::Routine NextFrame(std::function<void()> action) {
    co_await Engine::WaitForNextFrame{};
    if (action) action();
}

}  // namespace

DelayedCall* DelayedCall::Instance() {
    if (DelayedCall* live = s_instance.Get(); live && !live->IsDestroyed()) return live;
    Engine::SceneObject* object = Engine::SceneObject::Create("DelayedCall");
    Engine::Object::DontDestroyOnLoad(object);
    DelayedCall* host = object->AddComponent<DelayedCall>();
    s_instance = host;
    return host;
}

Engine::RoutineHandle DelayedCall::Run(float delay, std::function<void()> action) {
    return Instance()->StartRoutine(AfterSeconds(delay, std::move(action)));
}

Engine::RoutineHandle DelayedCall::Run(int framesDelay, std::function<void()> action) {
    return Instance()->StartRoutine(AfterFrames(framesDelay, std::move(action)));
}

Engine::RoutineHandle DelayedCall::RunNextFrame(std::function<void()> action) {
    return Instance()->StartRoutine(NextFrame(std::move(action)));
}

Engine::RoutineHandle DelayedCall::OnNextFrameRun(std::function<void()> action) {
    return RunNextFrame(std::move(action));
}

void DelayedCall::Stop(const Engine::RoutineHandle& handle) { Instance()->StopRoutine(handle); }

void DelayedCall::StopAll() { Instance()->StopAllRoutines(); }

}  // namespace Brannock
