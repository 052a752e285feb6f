/*
 * Keeps the worn skin in step with the saved data and the two skin configs. The start subscribes
 * to unlocks, awaits the configs, merges granted skins into the owned set, preloads the enabled
 * views and then goes through SetSkin. Later changes take that same path, so the saved id, the
 * cached pointers and the event stay together. The lookups read the configs without a null check,
 * so they need a finished start.
 */
#include "Scripts/Skins/SkinService.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/Data/SkinDataManager.h"
#include "Scripts/Triggers/ISkinUnlocks.h"

namespace Geartide {

namespace {

bool IsNullOrWhiteSpace(const std::string& text) {
    // An empty string counts as blank, since all_of is true for an empty range. The unsigned char
    // parameter matters because isspace is undefined for negative char values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

Engine::Task<void> SkinService::OnRegistered(Brannock::Progresses&) {
    using Tools::Services;
    _dataService = Services::Get<DataService>();
    _skinData = _dataService->Skins();

    // Until a triggers service is there, no skin is granted by unlock conditions.
    auto* triggers = Services::FindService<Triggers::ISkinUnlocks>();
    // Subscribed before the first co_await, so an unlock raised while the configs load is still
    // recorded.
    if (triggers) triggers->SkinUnlocked().Subscribe([this](const std::string& skinId) { UnlockSkin(skinId); });

    auto* configs = Services::Get<ConfigsService>();
    _skinsConfig = co_await configs->GetAsync<SkinsConfig>();
    _skinsViewConfig = co_await configs->GetAsync<SkinsViewConfig>();

    _enabledSkins.clear();
    // The entry is bound by reference because its address goes into _enabledSkins. Those pointers
    // stay usable only while _skinsConfig holds this config.
    for (const auto& [skinId, skin] : _skinsConfig->CharacterSkins()) {
        // Catches up on grants that raised no event this service heard, such as one made before it
        // subscribed.
        if (triggers && triggers->IsSkinUnlocked(skinId) && !_skinData->IsSkinUnlocked(skinId))
            _skinData->UnlockSkin(skinId);
        if (skin.IsEnabled()) _enabledSkins.push_back(&skin);
    }

    co_await Preload();

    const std::string saved = _skinData->SkinId();
    // A saved id whose config entry is gone falls back to the default skin.
    const bool savedIsValid = !IsNullOrWhiteSpace(saved) && _skinsConfig->FindConfig(saved);
    SetSkin(savedIsValid ? saved : _skinsConfig->DefaultSkin());
}

Engine::Task<void> SkinService::Preload() {
    std::vector<AssetReference> references;
    for (const auto* skin : _enabledSkins)
        if (const auto* reference = _skinsViewConfig->GetSkinReference(skin->ViewId())) references.push_back(*reference);
    co_await Tools::Services::Get<LoadService>()->Preload(std::move(references));
}

// Both lookups finish before anything is written, so a throw leaves the worn and the saved skin as
// they were.
void SkinService::SetSkin(const std::string& skinId) {
    // Compares with the worn id, not the saved one. At start _skinId is still empty, so a saved
    // skin is fully applied.
    if (skinId == _skinId) return;
    const auto* config = _skinsConfig->FindConfig(skinId);
    const auto* view = config ? _skinsViewConfig->GetViewConfig(config->ViewId()) : nullptr;
    if (!view) throw std::invalid_argument("[SkinService] The skin '" + skinId + "' has no config or view.");
    _skinData->SetSkin(skinId);
    _skinId = skinId;
    _skinConfig = config;
    _skinViewConfig = view;
    _isMale = view->IsMale();
    // Raised last, so handlers that query the service already see the new skin.
    SkinChanged.Raise();
}

void SkinService::UnlockSkin(const std::string& skinId) { _skinData->UnlockSkin(skinId); }

bool SkinService::IsSkinUnlocked(const std::string& skinId) const { return _skinData->IsSkinUnlocked(skinId); }

const std::string& SkinService::GetAnimatorController(bool isMale) const {
    return isMale ? _skinsViewConfig->MaleController() : _skinsViewConfig->FemaleController();
}

const SkinService::AssetReference* SkinService::GetCurrentSkinReference() const {
    return _skinViewConfig ? &_skinViewConfig->AssetReference() : nullptr;
}

const SkinService::AssetReference* SkinService::GetSkinReference(SkinViewId viewId) const {
    return _skinsViewConfig->GetSkinReference(viewId);
}

const SkinViewConfig* SkinService::GetViewConfig(SkinViewId viewId) const {
    return _skinsViewConfig->GetViewConfig(viewId);
}

const std::vector<Triggers::TriggerEventParams>& SkinService::GetTriggerConfig(const std::string& skinId) const {
    return _skinsConfig->SkinsTriggersConfigs().Item(skinId).EventParams;
}

bool SkinService::HaveTrigger(const std::string& skinId) const {
    const auto& params = GetTriggerConfig(skinId);
    // An empty condition list gives false.
    return std::any_of(params.begin(), params.end(), [](const auto& p) { return !p.EventType.empty(); });
}

}  // namespace Geartide
