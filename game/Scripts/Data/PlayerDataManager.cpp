/*
 * Keeps the wallet and level in one PlayerData record and tells listeners about changes. The
 * operations that receive, spend or set an amount all end in the first Adjust, which counts
 * spending, stores through SetBalance, starts the top-bar update and then reports the transaction.
 * The direct setters call SetBalance alone, so they leave the spent totals untouched. Level
 * calculations read the stored experience against the levels config and never change the stored
 * level.
 */
#include "Scripts/Data/PlayerDataManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "Scripts/Configs/ConfigsService.h"

namespace Geartide::Data {

using Brannock::SafeValues::SafeInt;

namespace {

// The member of a currency with a balance in the record of balances or of spent totals, which
// name them alike; null for any other currency.
template <class Record>
SafeInt* MemberOf(Record& record, Geartide::Currency currency) {
    // A currency added here needs a member in both PlayerData and SpentCurrencyData, since the
    // template serves both. The null of the default case becomes 0 in GetQuantity and an exception
    // in Adjust and GetSpentCurrency.
    switch (currency) {
        case Geartide::Currency::Bucks: return &record.Bucks;
        case Geartide::Currency::Experience: return &record.Experience;
        case Geartide::Currency::Gems: return &record.Gems;
        case Geartide::Currency::Stones: return &record.Stones;
        case Geartide::Currency::ExperienceTokens: return &record.ExperienceTokens;
        default: return nullptr;
    }
}

}  // namespace

SafeInt* PlayerDataManager::BalanceOf(Geartide::Currency currency) { return MemberOf(Data(), currency); }

SafeInt* PlayerDataManager::SpentOf(Geartide::Currency currency) { return MemberOf(Data().SpentCurrencyData, currency); }

// Takes 64 bits so that a caller can pass a sum beyond the int32_t range: 2147483647 + 10 is
// stored as 2147483647, and 30 - 50 as 0.
void PlayerDataManager::SetBalance(SafeInt& balance, int64_t value, bool isExperience) {
    // Saturates rather than wraps: a wrapped sum would read as a debt and be clamped to nothing.
    balance = SafeInt(static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max())));
    Save();
    // Raised after the value is stored, so handlers that read the balance see the new one.
    CurrencyChanged.Raise();
    if (isExperience) LevelExperienceChanged.Raise();
}

void PlayerDataManager::SetBucks(int32_t value) { SetBalance(Data().Bucks, value, false); }
void PlayerDataManager::SetGems(int32_t value) { SetBalance(Data().Gems, value, false); }
void PlayerDataManager::SetStones(int32_t value) { SetBalance(Data().Stones, value, false); }
void PlayerDataManager::SetExperience(int32_t value) { SetBalance(Data().Experience, value, true); }
void PlayerDataManager::SetExperienceTokens(int32_t value) { SetBalance(Data().ExperienceTokens, value, false); }

int32_t PlayerDataManager::GetQuantity(Geartide::Currency currency) {
    const SafeInt* balance = BalanceOf(currency);
    return balance ? balance->Value() : 0;
}

// Worked example: spending 50 Bucks from a balance of 30 adds 50 to the spent total, stores 0,
// raises CurrencySpent with Amount 50 and TotalBefore 30, and returns 0.
int32_t PlayerDataManager::Adjust(int32_t adjustment, Geartide::Currency currency, GamePlacement placement,
                                  CurrencyBarUpdateType barUpdateType, bool trackEvent) {
    const int32_t before = GetQuantity(currency);
    // This comes before the currency check, so a zero change of a currency without a balance
    // returns 0 instead of throwing.
    if (adjustment == 0) return before;
    SafeInt* balance = BalanceOf(currency);
    if (!balance) throw std::out_of_range("currency");
    // Widened before taking the absolute value, because the absolute value of the lowest int32_t
    // does not fit in 32 bits.
    const auto size = static_cast<int32_t>(std::llabs(static_cast<int64_t>(adjustment)));
    if (adjustment < 0) {
        // Spent totals exist for the same currencies as balances, so the check above also covers
        // this pointer. The total changes before SetBalance so that its single save holds both
        // values.
        SafeInt& spent = *SpentOf(currency);
        spent = SafeInt(static_cast<int32_t>(static_cast<uint32_t>(spent.Value()) + static_cast<uint32_t>(size)));
    }
    SetBalance(*balance, static_cast<int64_t>(before) + adjustment, currency == Geartide::Currency::Experience);
    // Without a top bar there is nothing to show: no detached update is started.
    if (_topBar && barUpdateType != CurrencyBarUpdateType::None) UpdateTopBar(currency, barUpdateType).Forget();
    // Read again rather than computed, because the stored value may have been limited and a
    // CurrencyChanged handler may have changed it further.
    const int32_t after = GetQuantity(currency);
    CurrencyTransactionInfo info{size, before, currency, placement, trackEvent};
    if (adjustment < 0) {
        CurrencySpent.Raise(info);
    } else {
        CurrencyReceived.Raise(info);
    }
    return after;
}

int32_t PlayerDataManager::Adjust(const ICurrency& resource, GamePlacement placement,
                                  CurrencyBarUpdateType barUpdateType, bool trackEvent) {
    return Adjust(resource.Amount(), resource.Currency(), placement, barUpdateType, trackEvent);
}

void PlayerDataManager::Adjust(std::span<const GameResource> resources, GamePlacement placement,
                               CurrencyBarUpdateType barUpdateType, bool trackEvent) {
    // Each resource is a separate change with its own save request and events. If one throws,
    // those before it stay applied.
    for (const auto& resource : resources) Adjust(resource, placement, barUpdateType, trackEvent);
}

int32_t PlayerDataManager::Receive(int32_t amount, Geartide::Currency currency, GamePlacement placement,
                                   CurrencyBarUpdateType barUpdateType, bool trackEvent) {
    return Adjust(amount, currency, placement, barUpdateType, trackEvent);
}

int32_t PlayerDataManager::Receive(const ICurrency& resource, GamePlacement placement,
                                   CurrencyBarUpdateType barUpdateType, bool trackEvent) {
    return Adjust(resource.Amount(), resource.Currency(), placement, barUpdateType, trackEvent);
}

int32_t PlayerDataManager::Spend(int32_t amount, Geartide::Currency currency, GamePlacement placement,
                                 CurrencyBarUpdateType barUpdateType, bool trackEvent) {
    // Amounts are passed as positive numbers; the minus sign is what makes Adjust treat the change
    // as spending.
    return Adjust(-amount, currency, placement, barUpdateType, trackEvent);
}

void PlayerDataManager::Spend(const ICurrency& resource, GamePlacement placement, CurrencyBarUpdateType barUpdateType,
                              bool trackEvent) {
    Adjust(-resource.Amount(), resource.Currency(), placement, barUpdateType, trackEvent);
}

bool PlayerDataManager::TrySpend(int32_t amount, Geartide::Currency currency, GamePlacement placement,
                                 CurrencyBarUpdateType barUpdateType, bool trackEvent) {
    // A currency without a balance reads 0, so a positive amount of it gives false here and never
    // reaches the exception in Adjust. An amount of 0 succeeds without a save or an event.
    if (!IsEnough(amount, currency)) return false;
    Adjust(-amount, currency, placement, barUpdateType, trackEvent);
    return true;
}

bool PlayerDataManager::TrySpend(const ICurrency& resource, GamePlacement placement,
                                 CurrencyBarUpdateType barUpdateType, bool trackEvent) {
    return TrySpend(resource.Amount(), resource.Currency(), placement, barUpdateType, trackEvent);
}

bool PlayerDataManager::IsEnough(int32_t amount, Geartide::Currency currency) { return GetQuantity(currency) >= amount; }

bool PlayerDataManager::IsEnough(const ICurrency& resource) { return IsEnough(resource.Amount(), resource.Currency()); }

int32_t PlayerDataManager::Set(int32_t amount, Geartide::Currency currency, CurrencyBarUpdateType barUpdateType,
                               GamePlacement placement, bool trackEvent) {
    // Going through the difference makes this an ordinary transaction: setting 100 over a balance
    // of 120 adjusts by -20 and counts as 20 spent, while setting the present balance does
    // nothing.
    const auto difference = static_cast<int32_t>(static_cast<uint32_t>(amount) -
                                                 static_cast<uint32_t>(GetQuantity(currency)));
    return Adjust(difference, currency, placement, barUpdateType, trackEvent);
}

int32_t PlayerDataManager::GetSpentCurrency(Geartide::Currency currency) {
    const SafeInt* spent = SpentOf(currency);
    // Unlike GetQuantity, an unsupported currency is an error here, not 0.
    if (!spent) throw std::out_of_range("currency");
    return spent->Value();
}

int32_t PlayerDataManager::Level() { return std::max(1, Data().Level.Value()); }

// The value is not compared with the old one, so storing the same level again still saves and
// raises the event.
void PlayerDataManager::SetLevel(int32_t level) {
    Data().Level = SafeInt(level);
    Save();
    LevelChanged.Raise();
}

const std::vector<Configs::LevelConfig>& PlayerDataManager::Levels() {
    // Static because the function returns a reference, which must outlive the call when there is
    // no config.
    static const std::vector<Configs::LevelConfig> none;
    // Asks again on later calls for as long as no config has been obtained.
    if (!_levelsConfig && _configs) _levelsConfig = _configs->Get<Configs::LevelsConfig>();
    return _levelsConfig ? _levelsConfig->LevelConfigs() : none;
}

int32_t PlayerDataManager::CalculateCurrentLevel() {
    const int32_t experience = Experience();
    int32_t level = 0;
    for (const auto& config : Levels()) {
        // Stops at the first level not reached, so the list must be in ascending order. With
        // required experience 0, 100 and 250, an experience of 120 gives level 2.
        if (experience < config.RequiredExp()) break;
        ++level;
    }
    return level;
}

float PlayerDataManager::CalculateProgressForLevel(int32_t level) {
    const auto& levels = Levels();
    // Tested before the lower bound, so with no levels at all even level 0 gives 1 rather than an
    // exception.
    if (level >= static_cast<int32_t>(levels.size())) return 1.0f;
    if (level < 1) throw std::out_of_range("level");
    // Level 1 is at index 0, so index level is the next one. With requirements 0, 100 and 250,
    // level 2 and experience 130 give (130 - 100) / (250 - 100) = 0.2.
    const int64_t low = levels[static_cast<std::size_t>(level - 1)].RequiredExp();
    const int64_t high = levels[static_cast<std::size_t>(level)].RequiredExp();
    if (high == low) return 1.0f;
    const float progress = static_cast<float>(static_cast<double>(Experience() - low) / static_cast<double>(high - low));
    // The stored level can differ from the one the experience reaches, which would put the result
    // outside 0..1.
    return std::clamp(progress, 0.0f, 1.0f);
}

Engine::Task<void> PlayerDataManager::UpdateTopBar(Geartide::Currency currency, CurrencyBarUpdateType updateType) {
    if (updateType == CurrencyBarUpdateType::None) co_return;
    // The bar may have no entry for this currency; the balance is already stored by then, so only
    // the display is skipped.
    ICurrencyIndicator* entry = _topBar ? _topBar->Get(currency) : nullptr;
    if (!entry) co_return;
    switch (updateType) {
        case CurrencyBarUpdateType::Apply:
            co_await entry->Apply(0.8f, 0.0f, false);
            break;
        case CurrencyBarUpdateType::ApplyUndo:
            co_await entry->Apply(0.8f, 0.0f, true);
            break;
        case CurrencyBarUpdateType::ApplyInstantly:
            entry->ApplyInstantly();
            break;
        default:
            throw std::out_of_range("updateType");
    }
}

}  // namespace Geartide::Data
