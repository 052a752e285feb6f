#include "Scripts/Triggers/TriggerTypes.h"

#include "Engine/Core/EnumRegistry.h"
#include "Scripts/Triggers/SessionTriggerType.h"
#include "Scripts/Triggers/UnlockType.h"

namespace Geartide::Triggers {

void RegisterTriggerTypes() {
    using Engine::EnumRegistry;
    if (EnumRegistry::Find<SessionTriggerType>()) return;
    using S = SessionTriggerType;
    EnumRegistry::Register<S>("Triggers.SessionTriggerType", {{"NextLaunch", S::NextLaunch}, {"NextDay", S::NextDay}});
    using U = UnlockType;
    EnumRegistry::Register<U>("Triggers.UnlockType", {{"None", U::None}, {"AllTriggers", U::AllTriggers}, {"OneOf", U::OneOf}});
}

}  // namespace Geartide::Triggers
