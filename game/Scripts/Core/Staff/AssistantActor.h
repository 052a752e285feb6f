#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Agents/VoiceoverSounds.h"
#include "Scripts/Configs/Assistants/AssistantsConfig.h"
#include "Scripts/Core/AgentsInteractables/IAssistant.h"

namespace Geartide {

class AssistantMarkerContainer;
class MarkerActor;

// A hired staff member: a walking agent with a level, the groups he serves and the one pad he is
// heading for or working on. Completion of that pad raises WorkFinished so that his system sends
// him on. His body (the collider) is only detectable while he should be seen by pads and machines.
class AssistantActor : public AgentActor, public IAssistant, public Brannock::ObjectPool::IReleasable {
public:
    using AssistantConfig = Core::Configs::Assistants::AssistantConfig;
    using AssistantsConfig = Core::Configs::Assistants::AssistantsConfig;

    ~AssistantActor() override;

    Engine::Event<AssistantActor*> WorkFinished;

    // Started without awaiting by the one who hires him; level is the saved, 1-based level.
    Engine::Task<void> Init(int level, AssistantMarkerContainer& container);
    // Level is the 0-based tuning index; a negative one is 0.
    Engine::Task<void> UpdateLevel(int level);

    void MoveToMarker(MarkerActor* marker);
    void MoveToSpawnPoint() override;
    void ClearMarker() override;
    // Only a change is applied.
    void EnableCollider(bool enabled);

    const std::string& MarkerId() const { return _markerId; }
    const std::vector<std::string>& AvailableGroups() const override { return _availableGroups; }
    MarkerActor* ReservedMarker() const { return _reservedMarker.Get(); }
    MarkerActor* Marker() const override { return ReservedMarker(); }
    int Level() const { return _level; }
    int MaxLevel() const { return _maxLevel; }
    const AssistantConfig* Config() const { return _config; }
    Engine::Collider* Collider() const { return _collider.Get(); }
    VoiceoverSounds* Sounds() const { return _sounds.get(); }

    float WorkSpeed() const override;
    float AnimatorSpeed() const override;
    void OnMovementStateChanged() override;
    std::pair<int, int> GetAnimationBorder() const override { return {6, 7}; }

    virtual bool NeedInterruptIdle() const = 0;
    virtual bool IsIdleAvailable() const = 0;

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;
    void OnReleased() override;

    // Fields: those of the agent, _collider (a reference to his detectable body).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    AssistantActor() = default;
    // A copy is a new hire: the template's body, none of the state.
    AssistantActor(const AssistantActor& other)
        : IActor(other), IPoolable(other), AgentActor(other), IAssistant(other), IReleasable(other),
          _collider(other._collider) {}

    // The kind's own set-up during the start, before the tuning is awaited.
    virtual void OnStaffInit() {}
    void StopVoice();

private:
    void OnMarkerTriggered();
    void OnArrivedAtMarker();

    Engine::Ref<Engine::Collider> _collider;
    std::string _markerId;
    std::vector<std::string> _availableGroups;
    Engine::Ref<MarkerActor> _reservedMarker;
    Engine::ScopedSubscription _markerSubscription;
    std::shared_ptr<AssistantsConfig> _assistantsConfig;
    const AssistantConfig* _config = nullptr;
    int _level = 0;
    int _maxLevel = 0;
    std::unique_ptr<VoiceoverSounds> _sounds;
};

}  // namespace Geartide
