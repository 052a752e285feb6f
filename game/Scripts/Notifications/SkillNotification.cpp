/*
 * Lights the skills badge when the next level is affordable. The constructor starts RunSetup,
 * which finds the data managers, awaits the config, computes a first amount and only then
 * subscribes. From there each feature, currency or upgrade event recomputes the amount from
 * scratch.
 */
#include "Scripts/Notifications/SkillNotification.h"

#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skills/AbilitiesDataManager.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace Geartide::Notifications {

using Core::Configs::Abilities::AbilitiesConfig;

SkillNotification::SkillNotification() {
    _setup = RunSetup(this, _alive);
    _setup.Forget();
}

SkillNotification::~SkillNotification() = default;

// Static, with a weak token, because the counter can be destroyed during the load; after the
// await, self may be used only if the token is still alive.
Engine::Task<void> SkillNotification::RunSetup(SkillNotification* self, std::weak_ptr<bool> alive) {
    auto* data = Tools::Services::Get<DataService>();
    self->_playerData = data ? data->Player() : nullptr;
    self->_abilitiesData = data ? data->Abilities() : nullptr;
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) throw std::logic_error("The skills badge needs the configs service for its config.");
    auto config = co_await configs->GetAsync<AbilitiesConfig>();
    if (alive.expired()) co_return;
    self->_abilitiesConfig = std::move(config);
    self->Recalculate();
    self->Subscribe();
}

void SkillNotification::Subscribe() {
    _unlock.Listen(FeatureName, [this] { Recalculate(); });
    if (_playerData) _currencyChanged = _playerData->CurrencyChanged.Subscribe([this] { Recalculate(); });
    if (_abilitiesData) _abilityUpgraded = _abilitiesData->AbilityUpgraded.Subscribe([this] { Recalculate(); });
}

void SkillNotification::Recalculate() {
    if (!_abilitiesConfig || !Triggers::IFeatureUnlocks::IsReady(FeatureName)) {
        SetAmount(0);
        return;
    }
    const auto& levels = _abilitiesConfig->AbilitiesLevels();
    const int32_t bought = _abilitiesData ? _abilitiesData->BoughtAmount() : 0;
    // The number of bought levels is also the index of the next one: with 5 levels, 2 bought looks
    // at levels[2], while 5 bought leaves none to buy and gives 0.
    if (bought < 0 || static_cast<std::size_t>(bought) >= levels.size()) {
        SetAmount(0);
        return;
    }
    const int32_t tokens = _playerData ? _playerData->ExperienceTokens() : 0;
    // An exact match is enough: 30 tokens for a price of 30 give 1.
    SetAmount(tokens >= levels[static_cast<std::size_t>(bought)].TokensAmount() ? 1 : 0);
}

}  // namespace Geartide::Notifications
