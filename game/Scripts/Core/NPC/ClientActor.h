#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Agents/VoiceoverSounds.h"
#include "Scripts/Configs/CarType.h"
#include "Scripts/Core/NPC/ClientState.h"

namespace Engine {
class SceneObject;
}

namespace Geartide {

class GameResource;
class TriggerDetector;

// A client of the station: an agent that queues at a reception desk, waits while its car is
// repaired and walks back to it, dropping tips once when it touches its own bay on the way.
class ClientActor : public AgentActor, public Brannock::ObjectPool::IReleasable {
    ENGINE_COMPONENT(ClientActor)

public:
    // A tip is dropped in piles of at most this many bucks.
    static constexpr int MaxTipsPile = 10;

    ClientActor() = default;
    ClientActor(const ClientActor& other);
    ~ClientActor() override;

    // Raised after each change of State, before OnSetState.
    Engine::Event<ClientActor*> StateChanged;
    // The reserved bay; empty when none.
    std::string BoxId;
    // Tutorials send the client straight to the default client point instead of a rest place.
    bool IsIgnoring = false;

    ClientState State() const { return _state; }
    // Nothing when the state is the current one.
    void SetState(ClientState state);

    void UpdateMaxSpeed(float multiplier) { MaxSpeed *= multiplier; }
    void IgnoreBehaviorSystem(bool value) { IsIgnoring = value; }

    virtual bool IsActiveClient() const { return true; }
    // A wanderer walks between the rooms and pays the entry instead of a job.
    virtual bool IsWanderer() const { return false; }
    // The kind of car the client arrives in.
    virtual Geartide::CarType CarType() const { return Geartide::CarType::Common; }
    virtual bool SendTipsOnTrigger() const { return true; }
    virtual void OnSetState() {}
    // The client reached its car and is about to go back to its pool.
    virtual void OnClientLeft() {}
    void OnReleased() override;

    // Each time a client lets his tips go, with all he gives.
    static Engine::Event<ClientActor*, const GameResource&>& TipsDropped();

    void SendTips();
    void DropTips(const GameResource& resource);
    // Already dropped on this visit.
    bool IsTipsSend() const { return _isTipsSend; }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    // Fields: those of the agent, and triggerDetector (a reference to a TriggerDetector).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void OnDetectorTriggerEnter(Engine::SceneObject* object);
    void StopSounds();

    Engine::Ref<TriggerDetector> _triggerDetector;
    bool _detectorJoined = false;
    bool _isTipsSend = false;
    std::unique_ptr<VoiceoverSounds> _sounds;
    ClientState _state = ClientState::None;
};

}  // namespace Geartide
