/*
 * Fills the consent settings from their JSON asset: strings fall back to empty, logos are looked
 * up in the sprite atlases, and the flow's steps are created by type name. The step types are
 * registered before the list is read, since each entry becomes an object through that registry.
 */
#include "UserConsentManager/UserConsentSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "UserConsentManager/UserConsentLog.h"

namespace Vantor::UserConsent {

namespace {

// Null comes back in two cases: an absent, non-string or empty entry counts as no logo and stays
// quiet, while a name that no atlas knows is also logged.
std::shared_ptr<Engine::Sprite> SpriteOf(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
    auto sprite = Engine::SpriteAtlasManager::GetSprite(it->get<std::string>());
    if (!sprite) UserConsentLog::LogError("The sprite " + it->get<std::string>() + " of " + key + " is not in any atlas.");
    return sprite;
}

}  // namespace

void RegisterStepTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<BaseStep, InitStep>("InitStep", "Vantor.UserConsent.InitStep");
    TypeRegistry::Register<BaseStep, GdprStep>("GdprStep", "Vantor.UserConsent.GdprStep");
    TypeRegistry::Register<BaseStep, CmpStep>("CmpStep", "Vantor.UserConsent.CmpStep");
    TypeRegistry::Register<BaseStep, SettingsCmpStep>("SettingsCmpStep", "Vantor.UserConsent.SettingsCmpStep");
    TypeRegistry::Register<BaseStep, AttStep>("AttStep", "Vantor.UserConsent.AttStep");
    TypeRegistry::Register<BaseStep, PrewarmedAttStep>("PrewarmedAttStep", "Vantor.UserConsent.PrewarmedAttStep");
}

void UserConsentSettings::FromJson(const nlohmann::json& json) {
    RegisterStepTypes();
    // The default covers only an absent key: a null or a number here makes value() throw, whereas
    // the logos below accept null.
    CmpRulesetId = json.value("CmpRulesetId", std::string());
    termsLink = json.value("termsLink", std::string());
    privacyLink = json.value("privacyLink", std::string());
    termsLinkIos = json.value("termsLinkIos", std::string());
    privacyLinkIos = json.value("privacyLinkIos", std::string());
    companyName = json.value("companyName", std::string());
    companyLogo = SpriteOf(json, "companyLogo");
    companyLogo2 = SpriteOf(json, "companyLogo2");
    PopupTemplate = json.value("PopupTemplate", std::string());
    if (auto it = json.find("prewarmedAttStep"); it != json.end()) prewarmedAttStep.FromJson(*it);
    // Reading again replaces the steps instead of adding to them; their order is that of the JSON
    // list.
    steps.clear();
    for (const auto& entry : json.value("steps", nlohmann::json::array())) {
        const std::string type = entry.value("type", std::string());
        auto step = Engine::TypeRegistry::Create<BaseStep>(type);
        if (!step) throw std::invalid_argument("'" + type + "' is not a step of the consent flow");
        // The step gets the whole entry, so its own settings stand beside "type".
        step->FromJson(entry);
        steps.push_back(std::move(step));
    }
}

}  // namespace Vantor::UserConsent
