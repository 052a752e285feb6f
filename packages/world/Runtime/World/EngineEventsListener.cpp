#include "World/EngineEventsListener.h"

#include "Engine/Host/Host.h"
#include "Engine/Scene/SceneObject.h"

namespace Brannock {

void EngineEventsListener::Install(Engine::Host& host) {
    host.AddStartupHook(Engine::StartupPhase::BeforeFirstScene, [] { CreateInstance(); });
}

EngineEventsListener* EngineEventsListener::CreateInstance() {
    if (auto* existing = Instance()) return existing;
    Engine::SceneObject* object = Engine::SceneObject::Create("EngineEventsListener");
    auto* listener = object->AddComponent<EngineEventsListener>();
    s_instance = listener;
    Engine::Object::DontDestroyOnLoad(object);
    return listener;
}

// A failure of a handler leaves the raise here; the engine's behaviour dispatch logs it and the
// frame goes on.
void EngineEventsListener::FixedUpdate() { ApplicationFixedUpdate.Raise(); }
void EngineEventsListener::Update() { ApplicationUpdate.Raise(); }
void EngineEventsListener::LateUpdate() { ApplicationLateUpdate.Raise(); }

}  // namespace Brannock
