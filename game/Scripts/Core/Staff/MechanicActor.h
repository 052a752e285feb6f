#pragma once

#include "Engine/Animation/Animator.h"
#include "Scripts/Core/Staff/AssistantActor.h"

namespace Geartide {

// A mechanic: fills the repair pad he stands on at his work speed, but only once his repair
// animation plays.
class MechanicActor : public AssistantActor {
    ENGINE_COMPONENT(MechanicActor)

public:
    static constexpr const char* RepairState = "Repair";
    static inline const int Repair = Engine::Animator::StringToHash("Repair");

    MechanicActor() = default;
    MechanicActor(const MechanicActor& other) : IActor(other), IPoolable(other), AssistantActor(other) {}

    AgentType Type() const override { return AgentType::Mechanic; }
    bool IsIdleAvailable() const override { return true; }
    bool NeedInterruptIdle() const override { return !_isInRepair && !IsMoving; }
    bool IsInRepair() const { return _isInRepair; }

    bool ReadyToStartWork() const override;
    void OnJobStarted(BaseJobActor* job) override;
    void OnJobFinished(BaseJobActor* job) override;
    Engine::Task<void> SetSkin(AssetReference reference, bool isMale) override;
    using AgentActor::SetSkin;

private:
    void SetRepairing(bool repairing);

    bool _isInRepair = false;
};

}  // namespace Geartide
