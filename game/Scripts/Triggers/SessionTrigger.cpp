/*
 * Resolves the session kind from its configured name while the trigger is being built.
 */
#include "Scripts/Triggers/SessionTrigger.h"

#include <stdexcept>

#include "Engine/Core/EnumRegistry.h"
#include "Scripts/Triggers/TriggerTypes.h"

namespace Geartide::Triggers {

namespace {

SessionTriggerType ParseType(const std::string& name) {
    // Makes sure the enum is registered, since the result of Find is used below without a null
    // check.
    RegisterTriggerTypes();
    const auto* type = Engine::EnumRegistry::Find<SessionTriggerType>();
    auto value = type->ValueOf(name);
    if (!value) throw std::invalid_argument("Requested value '" + name + "' was not found.");
    return static_cast<SessionTriggerType>(*value);
}

}  // namespace

// Reads Param2 back from the base, because triggerParams has been moved from by then.
SessionTrigger::SessionTrigger(TriggerEventParams triggerParams)
    : BaseFeatureTrigger(std::move(triggerParams)), _triggerType(ParseType(TriggerParams().Param2)) {}

}  // namespace Geartide::Triggers
