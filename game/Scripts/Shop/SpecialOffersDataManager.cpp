/*
 * Tracks, per currency, how many free and advert takes remain and what each one pays. The takes
 * and the refill date belong to the saved data, while the amounts in _priceModels live in memory
 * and are computed from the purchase config. The start refills the takes and sets the date but
 * computes no amounts, so GetOfferModel answers nothing until RecalculateOffersData has run.
 * OnAttemptRefreshTimerElapsed renews all three together.
 */
#include "Scripts/Shop/SpecialOffersDataManager.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"

namespace Geartide::Shop {

namespace {

constexpr const char* LocationId = "1";

}  // namespace

// _initialized is declared last in the class, so StartAsync begins only when the members it uses,
// such as _purchaseConfig, have been constructed.
SpecialOffersDataManager::SpecialOffersDataManager(ConfigsService* configs, BaysSource bays)
    : _configsService(configs), _bays(std::move(bays)), _initialized(StartAsync(configs)) {
    // A failed start is logged; nothing is offered then.
    _initialized.Forget();
}

Engine::Task<void> SpecialOffersDataManager::StartAsync(ConfigsService* configs) {
    if (!configs) co_return;
    _purchaseConfig = co_await configs->GetAsync<PurchaseConfig>();
    if (!_purchaseConfig) co_return;
    const Engine::DateTime target = Data().TargetAttemptRefreshDate;
    // A default date means that none was set yet. A date still ahead keeps the saved takes, so a
    // restart does not hand out new ones.
    if (target == Engine::DateTime() || target < Engine::Clock::Now()) {
        UpdateAttempts(_purchaseConfig->SpecialOfferConfigs());
        CalculateTargetAttemptDate();
    }
}

Engine::TimeSpan SpecialOffersDataManager::CurrentRefreshTimeLeft() {
    // Negative once the date has passed and no refill has moved it on.
    return Data().TargetAttemptRefreshDate - Engine::Clock::Now();
}

std::optional<OfferModel> SpecialOffersDataManager::GetOfferModel(Geartide::Currency currency) {
    const auto price = _priceModels.find(currency);
    AttemptModel attempts;
    if (price == _priceModels.end() || !Data().AttemptModel.TryGetValue(currency, attempts)) return std::nullopt;
    return OfferModel{price->second.FreeRewardAmount, price->second.AdsRewardAmount, attempts.FreeTimes.Value(),
                      attempts.AdsTimes.Value()};
}

// With 1 free and 2 advert takes, three calls leave 0 and 2, then 0 and 1, then 0 and 0; a fourth
// returns false and saves nothing.
bool SpecialOffersDataManager::SubscribeAttempt(Geartide::Currency currency) {
    AttemptModel attempts;
    if (!Data().AttemptModel.TryGetValue(currency, attempts)) return false;
    if (attempts.FreeTimes.Value() > 0)
        attempts.FreeTimes = attempts.FreeTimes.Value() - 1;
    else if (attempts.AdsTimes.Value() > 0)
        attempts.AdsTimes = attempts.AdsTimes.Value() - 1;
    else
        return false;
    Data().AttemptModel.SetItem(currency, attempts);
    Save();
    return true;
}

void SpecialOffersDataManager::UpdateAttempts(const std::vector<SpecialOfferConfig>& offersConfigs) {
    auto& attempts = Data().AttemptModel;
    // Unused takes are dropped, not added to the new ones, and a currency no longer in the config
    // loses its entry.
    attempts.Clear();
    for (const SpecialOfferConfig& offer : offersConfigs) {
        AttemptModel model;
        model.FreeTimes = offer.FreeTimesAmount();
        model.AdsTimes = offer.AdsTimesAmount();
        attempts.SetItem(offer.Currency(), model);
    }
    Save();
}

void SpecialOffersDataManager::RecalculateOffersData(const std::vector<SpecialOfferConfig>& offersConfigs) {
    _priceModels.clear();
    for (const SpecialOfferConfig& offer : offersConfigs) {
        PriceModel price;
        price.FreeRewardAmount = offer.FreeAmount();
        const std::string& reward = offer.AdsReward();
        int32_t parsed = 0;
        const auto [end, error] = std::from_chars(reward.data(), reward.data() + reward.size(), parsed);
        // The text counts as an amount only when all of it parses: "50" gives 50, while "50x", an
        // empty text or a number too large for 32 bits is taken as a modifier id and goes to
        // CalculateAmount.
        const bool whole = !reward.empty() && error == std::errc() && end == reward.data() + reward.size();
        price.AdsRewardAmount = whole ? parsed : CalculateAmount(reward);
        _priceModels[offer.Currency()] = price;
    }
}

int32_t SpecialOffersDataManager::CalculateAmount(const std::string& modId) {
    const DailyOffersModConfig* mod = _purchaseConfig ? _purchaseConfig->GetDailyOffersModConfig(modId, LocationId) : nullptr;
    if (!mod) {
        Engine::Debug::LogError("[SpecialOffers] No daily-offers modifier " + modId + " for location " + LocationId + ".");
        return 0;
    }
    // The zones in the order first met, each with the sum of its bays' levels.
    std::vector<std::pair<int32_t, int32_t>> zones;
    auto markers = _configsService ? _configsService->Get<Core::Configs::Markers::MarkerConfigs>() : nullptr;
    // Without bays or marker configs the zone list stays empty, and the models below then add only
    // their start rewards.
    if (_bays && markers)
        for (const GrownBay& bay : _bays()) {
            const auto* config = markers->GetConfig(bay.MarkerId);
            if (!config) continue;
            auto zone = std::find_if(zones.begin(), zones.end(), [&](const auto& z) { return z.first == config->ZoneId(); });
            // Bays of levels 3 and 4 in zone 2 and one of level 1 in zone 5 give the pairs (2, 7)
            // and (5, 1).
            if (zone == zones.end()) zones.emplace_back(config->ZoneId(), bay.Level);
            else zone->second += bay.Level;
        }
    int32_t sum = 0;
    int32_t carry = 0;
    for (const ZoneModel& model : mod->ZoneModels()) {
        int32_t amount = 0;
        for (const auto& [zone, levelSum] : zones) {
            // Both ends of the model's zone range are included.
            if (zone < model.MinZone() || zone > model.MaxZone()) continue;
            const int32_t q = model.TriggerMarkersCount() == 0 ? 0 : (levelSum + carry) / model.TriggerMarkersCount();
            carry = levelSum - q;
            amount += q;
        }
        // The start reward is added even when no zone falls in the range. An amount of 3 with a
        // modifier of 10 and a start reward of 20 adds 50.
        sum += amount * model.DailyModifier() + model.StartReward();
    }
    return sum;
}

std::optional<Engine::TimeSpan> SpecialOffersDataManager::ParseTimeOfDay(const std::string& text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        // The two-digit groups start at characters 0, 3 and 6.
        const char* first = text.data() + i * 3;
        // The casts matter because std::isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(first[0])) || !std::isdigit(static_cast<unsigned char>(first[1])))
            return std::nullopt;
        parts[i] = (first[0] - '0') * 10 + (first[1] - '0');
    }
    // "07:30:00" passes and becomes seven and a half hours; "24:00:00" is refused.
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return Engine::TimeSpan::FromHours(parts[0]) + Engine::TimeSpan::FromMinutes(parts[1]) +
           Engine::TimeSpan::FromSeconds(parts[2]);
}

// Needs the purchase config loaded; StartAsync and OnAttemptRefreshTimerElapsed check that before
// they call it.
void SpecialOffersDataManager::CalculateTargetAttemptDate() {
    const ShopTimerSettings& timer = _purchaseConfig->GetShopTimerSettings();
    std::optional<Engine::TimeSpan> start = ParseTimeOfDay(timer.StartTime());
    if (!start) {
        Engine::Debug::LogError("[SpecialOffers] The shop's start time '" + timer.StartTime() + "' is not HH:mm:ss: midnight is taken.");
        start = Engine::TimeSpan();
    }
    const Engine::DateTime now = Engine::Clock::Now();
    // With a start of 05:30 and a cooldown of 24 hours, 04:50 gives today's 05:30, but 05:10
    // already gives tomorrow's, since hour 5 is not below 5. With a midnight start no hour is
    // below 0, so the cooldown is added at any time of day.
    const Engine::DateTime refresh = now.Date() + *start;
    // Only the hours are compared, as on the other daily features: every day ends alike.
    Data().TargetAttemptRefreshDate =
        now.Hour() < refresh.Hour() ? refresh : refresh + Engine::TimeSpan::FromHours(timer.DailyOffersRefreshCooldown());
    Save();
}

void SpecialOffersDataManager::OnAttemptRefreshTimerElapsed() {
    if (!_purchaseConfig) return;
    UpdateAttempts(_purchaseConfig->SpecialOfferConfigs());
    RecalculateOffersData(_purchaseConfig->SpecialOfferConfigs());
    CalculateTargetAttemptDate();
}

}  // namespace Geartide::Shop
