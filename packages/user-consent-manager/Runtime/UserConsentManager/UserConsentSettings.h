#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "UserConsentManager/BaseStep.h"
#include "UserConsentManager/Steps.h"

namespace Engine {
class Sprite;
}

namespace Vantor::UserConsent {

// The library's settings, the asset "UserConsentSettings" (content/Resources/UserConsentSettings.json):
//   { "CmpRulesetId": ..., "termsLink": ..., "privacyLink": ..., "termsLinkIos": ..., "privacyLinkIos": ...,
//     "companyName": ..., "companyLogo": "<atlas>/<sprite>", "companyLogo2": "<atlas>/<sprite>" | null,
//     "PopupTemplate": "<template path in the content folder>", "initStep": {}, "prewarmedAttStep": {},
//     "settingsCmpStep": {}, "steps": [ { "type": "GdprStep" }, ... ] }
class UserConsentSettings {
public:
    std::string CmpRulesetId;
    std::string termsLink;
    std::string privacyLink;
    std::string termsLinkIos;
    std::string privacyLinkIos;
    std::string companyName;
    std::shared_ptr<Engine::Sprite> companyLogo;
    std::shared_ptr<Engine::Sprite> companyLogo2;
    std::string PopupTemplate;
    InitStep initStep;
    PrewarmedAttStep prewarmedAttStep;
    SettingsCmpStep settingsCmpStep;
    std::vector<std::unique_ptr<BaseStep>> steps;

    // Throws std::invalid_argument for a step whose type is not a registered step.
    void FromJson(const nlohmann::json& json);
};

// The step types by name, for the settings' list. Idempotent.
void RegisterStepTypes();

}  // namespace Vantor::UserConsent
