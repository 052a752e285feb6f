#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Analytics/GamePlacement.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/Data/CurrencyTransactionInfo.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Data/ITopBar.h"
#include "Scripts/Data/PlayerData.h"

namespace Geartide {
class ConfigsService;
}

namespace Geartide::Data {

// The player's wallet and level. Bucks, Experience, Gems, Stones and ExperienceTokens have a
// balance; every other currency reads 0 and changing it is a std::out_of_range naming "currency".
// Every change saves the record at once. A change through Adjust (and the operations built on it)
// also updates the currency's top-bar entry, detached, and raises CurrencySpent or CurrencyReceived
// after the save and CurrencyChanged. The level is stored; the level-up flow decides when it changes.
class PlayerDataManager : public DataManagers::BaseDataManager<PlayerDataManager, PlayerData> {
public:
    using GamePlacement = Analytics::GamePlacement;

    // The levels config is taken from the configs service on first use; without one there are no
    // levels.
    explicit PlayerDataManager(ConfigsService* configs = nullptr) : _configs(configs) {}

    Engine::Event<> CurrencyChanged;
    Engine::Event<> LevelChanged;
    Engine::Event<> LevelExperienceChanged;
    Engine::Event<const CurrencyTransactionInfo&> CurrencyReceived;
    Engine::Event<const CurrencyTransactionInfo&> CurrencySpent;

    // The balances. A write stores the value raised to at least 0, saves and raises CurrencyChanged
    // (Experience then LevelExperienceChanged); it neither shows nor reports a transaction.
    int32_t Bucks() { return Data().Bucks; }
    void SetBucks(int32_t value);
    int32_t Gems() { return Data().Gems; }
    void SetGems(int32_t value);
    int32_t Stones() { return Data().Stones; }
    void SetStones(int32_t value);
    int32_t Experience() { return Data().Experience; }
    void SetExperience(int32_t value);
    int32_t ExperienceTokens() { return Data().ExperienceTokens; }
    void SetExperienceTokens(int32_t value);

    int32_t GetQuantity(Geartide::Currency currency);
    // Changes the balance by adjustment (never below 0) and answers the new balance; 0 changes,
    // saves and raises nothing. Spending adds the requested size to the spent total also when the
    // balance was smaller.
    int32_t Adjust(int32_t adjustment, Geartide::Currency currency, GamePlacement placement,
                   CurrencyBarUpdateType barUpdateType, bool trackEvent);
    int32_t Adjust(const ICurrency& resource, GamePlacement placement, CurrencyBarUpdateType barUpdateType,
                   bool trackEvent);
    void Adjust(std::span<const GameResource> resources, GamePlacement placement, CurrencyBarUpdateType barUpdateType,
                bool trackEvent);
    int32_t Receive(int32_t amount, Geartide::Currency currency, GamePlacement placement,
                    CurrencyBarUpdateType barUpdateType, bool trackEvent);
    int32_t Receive(const ICurrency& resource, GamePlacement placement, CurrencyBarUpdateType barUpdateType,
                    bool trackEvent);
    // No check of the balance.
    int32_t Spend(int32_t amount, Geartide::Currency currency, GamePlacement placement,
                  CurrencyBarUpdateType barUpdateType, bool trackEvent);
    void Spend(const ICurrency& resource, GamePlacement placement, CurrencyBarUpdateType barUpdateType,
               bool trackEvent);
    // Spends only when the balance is enough.
    bool TrySpend(int32_t amount, Geartide::Currency currency, GamePlacement placement,
                  CurrencyBarUpdateType barUpdateType, bool trackEvent);
    bool TrySpend(const ICurrency& resource, GamePlacement placement, CurrencyBarUpdateType barUpdateType,
                  bool trackEvent);
    bool IsEnough(int32_t amount, Geartide::Currency currency);
    bool IsEnough(const ICurrency& resource);
    // Adjusts the balance to amount.
    int32_t Set(int32_t amount, Geartide::Currency currency, CurrencyBarUpdateType barUpdateType,
                GamePlacement placement, bool trackEvent);
    int32_t GetSpentCurrency(Geartide::Currency currency);

    // The stored level, at least 1.
    int32_t Level();
    // Stores the level, saves, raises LevelChanged.
    void SetLevel(int32_t level);
    // How many levels, from the first on, the experience reaches; 0 without levels.
    int32_t CalculateCurrentLevel();
    // The way from level (counted from 1) to the next, 0..1; 1 at or past the last level, and when
    // both levels need the same experience. A level below 1 is a std::out_of_range.
    float CalculateProgressForLevel(int32_t level);
    float LevelProgress() { return CalculateProgressForLevel(Level()); }

    // The top bar that balance changes are shown on; null (the default) shows nothing. The top bar's
    // service sets itself here when it starts and clears it when it leaves.
    ITopBar* TopBar() const { return _topBar; }
    void SetTopBar(ITopBar* topBar) { _topBar = topBar; }

private:
    using SafeInt = Brannock::SafeValues::SafeInt;

    // The balance and the spent total of a currency; null for a currency without a balance.
    SafeInt* BalanceOf(Geartide::Currency currency);
    SafeInt* SpentOf(Geartide::Currency currency);
    void SetBalance(SafeInt& balance, int64_t value, bool isExperience);
    Engine::Task<void> UpdateTopBar(Geartide::Currency currency, CurrencyBarUpdateType updateType);
    const std::vector<Configs::LevelConfig>& Levels();

    ConfigsService* _configs;
    std::shared_ptr<Configs::LevelsConfig> _levelsConfig;
    ITopBar* _topBar = nullptr;
};

}  // namespace Geartide::Data
