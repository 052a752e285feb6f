#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "World/SceneActor.h"

namespace Geartide {

// A place of work. Its workers are found by the job system through its trigger detectors, which
// it brings into the world with itself.
class JobActor : public Brannock::SceneActor {
public:
    const std::vector<Engine::Ref<TriggerDetector>>& Triggers() const { return _triggers; }
    void SetTriggers(std::vector<Engine::Ref<TriggerDetector>> triggers) { _triggers = std::move(triggers); }
    // The detectors holding something, in order.
    std::vector<TriggerDetector*> GetActivatedTriggers() const;

    bool IsWorking() const { return _isWorking; }
    // A change calls OnInteractionStarted (to true) or OnInteractionStopped (to false).
    void SetIsWorking(bool working);

    virtual void ManualUpdate(float deltaTime) { (void)deltaTime; }
    virtual void DoJob(float progressStep) { (void)progressStep; }
    virtual void OnInteractionStarted() {}
    virtual void OnInteractionStopped() {}
    // Clears every detector.
    virtual void Clear();

    // Adds the detectors to the world one after another.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;

    // Fields: triggers (references to TriggerDetector components).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    JobActor() = default;
    JobActor(const JobActor& other) : Brannock::SceneActor(other), _triggers(other._triggers) {}

    // Hands each object that enters or leaves one of the detectors to the two handlers, for as long
    // as the returned subscriptions live.
    std::vector<Engine::ScopedSubscription> ListenToTriggers(std::function<void(Engine::SceneObject*)> onEnter,
                                                             std::function<void(Engine::SceneObject*)> onExit) const;

private:
    std::vector<Engine::Ref<TriggerDetector>> _triggers;
    bool _isWorking = false;
};

}  // namespace Geartide
