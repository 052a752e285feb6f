#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Scripts/Core/Detectors/BaseDetectorActor.h"

namespace Engine {
class SceneObject;
}

namespace Geartide {

// Turns the trigger contacts of its object's volume into a list of the objects inside, applied once
// per frame by the detector system: the physics step only queues them. Objects are held as Refs: one
// destroyed while inside stays listed (reading empty) until its exit or a Clear.
class TriggerDetector : public BaseDetectorActor, public Engine::ITriggerHandler {
    ENGINE_COMPONENT(TriggerDetector)

public:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    TriggerDetector() = default;
    // A copy starts empty and without handlers.
    TriggerDetector(const TriggerDetector& other) : BaseDetectorActor(other), _layerMask(other._layerMask) {}

    Engine::Event<Engine::SceneObject*> TriggerEnter;
    Engine::Event<Engine::SceneObject*> TriggerExit;

    // In order of arrival, each once.
    const std::vector<ObjectRef>& TriggeredObjects() const { return _triggeredObjects; }
    Engine::LayerMask LayerMask() const { return _layerMask; }
    void SetLayerMask(Engine::LayerMask mask) { _layerMask = mask; }

    void ManualUpdate(float deltaTime) override;
    // Deactivates and forgets the queues and the objects inside without raising anything.
    void Clear() override;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Fields: layerMask (the mask's bits).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void OnActivatedInternal() override {}
    void OnDeactivatedInternal() override {}

    // Applies the queued enters, then the queued exits; then takes back in those that were inside
    // before the frame and whose last contact of it was an enter after an exit.
    virtual void HandleDetectedObjects();
    // Whether the collider's object is on a layer of the mask.
    bool Passes(const Engine::Collider& other) const;
    bool Contains(const ObjectRef& object) const;
    static bool Same(const ObjectRef& a, const ObjectRef& b) { return a.ControlBlock() == b.ControlBlock(); }

    std::vector<ObjectRef> _triggeredObjects;

private:
    // A queued contact, with its place among all the detector's contacts.
    struct Queued {
        ObjectRef object;
        std::uint64_t order;
    };
    // Hands a handled queue's storage back to the queue when nothing was queued meanwhile.
    static void GiveBack(std::vector<Queued>& handled, std::vector<Queued>& queue);
    // Whether the object's last queued contact is an enter that came after one of its exits.
    static bool CameBack(const ObjectRef& object, const std::vector<Queued>& entering, const std::vector<Queued>& leaving);

    Engine::LayerMask _layerMask = Engine::LayerMask::Everything();
    std::vector<Queued> _objectsToDetectEnter;
    std::vector<Queued> _objectsToDetectExit;
    std::uint64_t _contacts = 0;
    // Those inside when the frame's contacts were taken, kept between frames.
    std::vector<ObjectRef> _insideBefore;
};

}  // namespace Geartide
