#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Host;
}

namespace Brannock {

// Turns the engine's fixed-step, frame and late-frame callbacks into three static events. Lives on
// a persistent scene object named after the class, made before the first scene loads.
class EngineEventsListener : public Engine::Behaviour {
    // The single instance is made by its start-up hook; a copy would raise every event twice.
    ENGINE_COMPONENT_NOT_CLONEABLE(EngineEventsListener)

public:
    static inline Engine::Event<> ApplicationFixedUpdate;
    static inline Engine::Event<> ApplicationUpdate;
    static inline Engine::Event<> ApplicationLateUpdate;

    // The listener, or null before the start-up hook ran (or after the host destroyed it).
    static EngineEventsListener* Instance() { return s_instance.Get(); }

    // Registers the hook that makes the listener before the host loads its first scene.
    static void Install(Engine::Host& host);
    // What the hook does: when there is no instance yet, a persistent "EngineEventsListener"
    // object with the component becomes the instance.
    static EngineEventsListener* CreateInstance();

protected:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    static inline Engine::Ref<EngineEventsListener> s_instance;
};

}  // namespace Brannock
