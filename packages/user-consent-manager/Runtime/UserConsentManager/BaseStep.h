#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Engine/Async/Task.h"

namespace Vantor::UserConsent {

class UserConsentContext;
class UserConsentLocalization;
class UserConsentSettings;

// One step of the consent flow, an entry of the settings asset by its type name
// ({ "type": "GdprStep" }).
class BaseStep {
public:
    virtual ~BaseStep() = default;

    virtual bool IsStepReadyToDo(const UserConsentContext& context) const = 0;
    virtual Engine::Task<void> DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                                      UserConsentContext& context) = 0;

    virtual void FromJson(const nlohmann::json& json) { (void)json; }
};

}  // namespace Vantor::UserConsent
