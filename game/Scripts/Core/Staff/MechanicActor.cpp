/*
 * Ties a job's start and finish to the repair flag, held both in _isInRepair and in the animator,
 * so that the field can restore the animator after a change of look.
 */
#include "Scripts/Core/Staff/MechanicActor.h"

namespace Geartide {

bool MechanicActor::ReadyToStartWork() const {
    return _isInRepair && Animator && Animator->GetCurrentAnimatorStateInfo(0).IsName(RepairState);
}

void MechanicActor::SetRepairing(bool repairing) {
    _isInRepair = repairing;
    if (Animator) Animator->SetBool(Repair, repairing);
}

void MechanicActor::OnJobStarted(BaseJobActor* job) {
    AssistantActor::OnJobStarted(job);
    SetRepairing(true);
}

void MechanicActor::OnJobFinished(BaseJobActor* job) {
    AssistantActor::OnJobFinished(job);
    SetRepairing(false);
}

Engine::Task<void> MechanicActor::SetSkin(AssetReference reference, bool isMale) {
    // He may be destroyed while the look loads, so self is tested before a member is touched.
    Engine::Ref<MechanicActor> self(this);
    co_await AssistantActor::SetSkin(std::move(reference), isMale);
    if (!self) co_return;
    // The new look's animator starts from its defaults; the base change restored the walk.
    SetRepairing(_isInRepair);
}

}  // namespace Geartide
