/*
 * Turns changes of the player's experience into level-up popups, one at a time. A change starts
 * RecalculateLevel, which either starts OfferLevels or, while that is running, asks it for another
 * round and waits with it. OfferLevels compares earned and saved level and has ShowLevelUp open
 * the popup with the data CollectLevels gathered. The saved level is only read here; _offering and
 * _checkAgain carry the state between overlapping requests.
 */
#include "Scripts/LevelUp/LevelUpService.h"

#include <algorithm>

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Debug.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide {

LevelUpService::~LevelUpService() = default;

Engine::Task<void> LevelUpService::OnRegistered(Brannock::Progresses& progresses) {
    (void)progresses;
    // The player data must exist by now, as the subscription isn't tried again later. Nothing is
    // checked at this point: a level already earned waits for the next experience change or a
    // direct call of RecalculateLevel.
    if (Data::PlayerDataManager* player = PlayerData())
        _experienceChanged = player->LevelExperienceChanged.Subscribe([this] { OnLevelExperienceChanged(); });
    else
        Engine::Debug::LogError("[LevelUpService] No player data: levels are never offered.");
    return {};
}

void LevelUpService::OnUnregistered() { _experienceChanged.Reset(); }

Data::PlayerDataManager* LevelUpService::PlayerData() const {
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Player() : nullptr;
}

int32_t LevelUpService::Level() const {
    Data::PlayerDataManager* player = PlayerData();
    return player ? player->Level() : 1;
}

bool LevelUpService::ShouldShowLevelUp() const {
    Data::PlayerDataManager* player = PlayerData();
    return player && player->CalculateCurrentLevel() > player->Level();
}

void LevelUpService::OnLevelExperienceChanged() { RecalculateLevel().Forget(); }

Engine::Task<void> LevelUpService::RecalculateLevel() {
    if (_offering) {
        // The running offer checks once more when its popup has closed.
        _checkAgain = true;
    } else {
        _offer = OfferLevels();
    }
    // The local copy keeps this caller on the offer it joined, even if _offer is replaced by a
    // newer one meanwhile.
    Engine::Task<void> offer = _offer;
    co_await offer;
}

Engine::Task<void> LevelUpService::OfferLevels() {
    _offering = true;
    std::exception_ptr failure;
    try {
        do {
            // Cleared before the levels are read, so a request arriving while the popup is open
            // sets it again and brings another round.
            _checkAgain = false;
            auto* configs = Tools::Services::Get<ConfigsService>();
            auto config = configs ? configs->Get<Configs::LevelsConfig>() : nullptr;
            if (!config || !ShouldShowLevelUp()) break;
            // Without the popup layer (no window holders in the scene) no level can be taken.
            if (!PopupManager::Instance().Holder()) break;
            co_await ShowLevelUp(PlayerData()->CalculateCurrentLevel(), *config);
        } while (_checkAgain);
    } catch (...) {
        // Kept until _offering is cleared. If the exception left at once, the flag would stay set
        // and later requests would only join the failed offer.
        failure = std::current_exception();
    }
    _offering = false;
    if (failure) std::rethrow_exception(failure);
}

Engine::Task<void> LevelUpService::ShowLevelUp(int32_t nextLevel, const Configs::LevelsConfig& playerLevelsConfig) {
    LevelUpPopupData data = CollectLevels(Level(), nextLevel, playerLevelsConfig);
    auto context = PopupManager::Open<LevelUpPopup, LevelUpPopupData>(std::move(data));
    auto closed = context->WaitForCloseComplete();
    try {
        co_await closed;
    } catch (const Engine::OperationCanceledException&) {
        // A popup that could not open is disposed instead; its failure is logged where it failed.
        Engine::Debug::LogWarning("[LevelUpService] The level-up popup for level " + std::to_string(nextLevel) +
                                  " did not open.");
    }
}

LevelUpPopupData LevelUpService::CollectLevels(int32_t savedLevel, int32_t nextLevel,
                                               const Configs::LevelsConfig& config) {
    LevelUpPopupData data;
    data.Level = nextLevel;
    const auto& levels = config.LevelConfigs();
    const auto count = static_cast<int32_t>(levels.size());
    // With savedLevel 2 and nextLevel 4 this reads entries 2 and 3. If the table has only 3
    // entries it stops after entry 2, though data.Level stays 4.
    for (int32_t i = std::max(savedLevel, 0); i < count && i < nextLevel; ++i) {
        const Configs::LevelConfig& level = levels[static_cast<std::size_t>(i)];
        for (const GameResource& resource : level.Currencies()) {
            auto same = std::find_if(data.Resources.begin(), data.Resources.end(),
                                     [&](const auto& entry) { return entry.first == resource.Currency(); });
            // Amounts of 50 and 100 of one currency in two levels become a single entry of 150.
            if (same == data.Resources.end())
                data.Resources.emplace_back(resource.Currency(), resource.Amount());
            else
                same->second += resource.Amount();
        }
        data.ContentToUnlock.insert(data.ContentToUnlock.end(), level.NewContents().begin(), level.NewContents().end());
    }
    return data;
}

}  // namespace Geartide
