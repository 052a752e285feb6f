/*
 * Gives the engine's EnumRegistry the names of the trigger, unlock and view enumerations, all in
 * one call that does its work only once.
 */
#include "Scripts/Triggers/TriggerTypes.h"

#include "Engine/Core/EnumRegistry.h"
#include "Scripts/Triggers/SessionTriggerType.h"
#include "Scripts/Triggers/UnlockType.h"
#include "Scripts/Triggers/ViewTypes.h"

namespace Geartide::Triggers {

void RegisterTriggerTypes() {
    using Engine::EnumRegistry;
    // The first enumeration stands for all four: they are registered together, so finding it means
    // an earlier call did the rest. Registering it elsewhere on its own would make this return too
    // soon.
    if (EnumRegistry::Find<SessionTriggerType>()) return;
    using S = SessionTriggerType;
    EnumRegistry::Register<S>("Triggers.SessionTriggerType", {{"NextLaunch", S::NextLaunch}, {"NextDay", S::NextDay}});
    using U = UnlockType;
    EnumRegistry::Register<U>("Triggers.UnlockType", {{"None", U::None}, {"AllTriggers", U::AllTriggers}, {"OneOf", U::OneOf}});
    using V = ViewType;
    EnumRegistry::Register<V>("Triggers.ViewType",
                              {{"Page", V::Page}, {"Popup", V::Popup}, {"MessageBox", V::MessageBox}, {"Template", V::Template}});
    using L = ViewLoadType;
    EnumRegistry::Register<L>("Triggers.ViewLoadType", {{"BuiltIn", L::BuiltIn}, {"Remote", L::Remote}});
}

}  // namespace Geartide::Triggers
