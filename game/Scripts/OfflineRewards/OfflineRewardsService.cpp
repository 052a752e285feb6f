/*
 * Turns the time since the saved start into a reward. Once the feature is ready, Init creates the
 * data manager and hooks the quit event; TryUpdateData then computes the time left, the reward and
 * the progress, in that order. _currentRewardAmount also serves as the state: -1 is unknown, 0 is
 * nothing to take, and only 0 lets the quit handler move the start.
 */
#include "Scripts/OfflineRewards/OfflineRewardsService.h"

#include <cmath>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Data/CoreData.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace Geartide::OfflineRewards {

namespace {

constexpr const char* Feature = Triggers::FeatureNames::ShopOfflineIncomeCategory;

// A missing data service or shop counts as not bought, so the cap is not extended.
bool IsOfflineIncomePurchased() {
    auto* data = Tools::Services::FindService<DataService>();
    return data && data->Shop() && data->Shop()->IsOfflineIncomePurchased();
}

// The unlocked bays' grades: their tips and customer rewards, summed.
void AddBays(BaseCoreController& core, const Core::Configs::Markers::MarkerConfigs& markers, Data::CoreDataManager& records,
             StationEarnings& earnings) {
    auto* boxes = core.GetSystem<BoxSystem>();
    if (!boxes) return;
    for (const BoxContainerActor* box : boxes->FindUnlockedBoxes()) {
        const auto& record = records.GetData<Data::BoxData>(box->BoxId());
        // A bay without a recorded look adds nothing; the check also keeps back() below off an
        // empty list.
        if (record.AssetIndexes.empty()) continue;
        const auto* tier = markers.GetTierConfig(record.AssetIndexes.back().Value());
        // Levels count from 1 and grades from 0: level 3 reads grade 2.
        const auto* grade = tier ? tier->GetGradeConfig(record.Level.Value() - 1) : nullptr;
        // The configs cover every look and level a bay can reach; one they miss adds nothing.
        if (!grade) continue;
        earnings.TipsSum += grade->TipsAmount();
        earnings.RewardsSum += grade->RewardForCustomer().Amount();
    }
}

}  // namespace

OfflineRewardsService::OfflineRewardsService() = default;
OfflineRewardsService::~OfflineRewardsService() = default;

Engine::Task<void> OfflineRewardsService::OnRegistered(Brannock::Progresses&) {
    // If the feature is not ready, Init waits for its unlock event; without a feature gate to
    // listen to, the service stays unstarted.
    if (Triggers::IFeatureUnlocks::IsReady(Feature)) {
        Init();
    } else if (auto* features = Triggers::IFeatureUnlocks::Find()) {
        _featureUnlocked = features->FeatureUnlocked().Subscribe([this](const std::string& name) {
            if (name != Feature) return;
            // The unlock is needed once, so the subscription is dropped before starting.
            _featureUnlocked.Reset();
            Init();
        });
    }
    return Engine::Task<void>::CompletedTask();
}

void OfflineRewardsService::OnUnregistered() {
    // Both handlers capture this service. The data manager is kept, so the last figures can still
    // be read.
    _featureUnlocked.Reset();
    _quit.Reset();
}

void OfflineRewardsService::Init() {
    // A second call would otherwise replace the data manager and forget the current reward.
    if (_dataManager) return;
    _dataManager = std::make_unique<OfflineRewardsDataManager>();
    _dataManager->Init(Tools::Services::FindService<ConfigsService>()).Forget();
    // Not 0, so the first TryUpdateData computes, and a quit before that leaves the saved start
    // alone.
    _currentRewardAmount = -1;
    _quit = Engine::Application::quitting.Subscribe([this] { OnQuit(); });
}

void OfflineRewardsService::TryUpdateData() {
    if (!_dataManager) return;
    // Figures from a config that has not arrived would read as nothing to take, and the quit would
    // then stamp a new start over the time already earned.
    if (!_dataManager->IsConfigLoaded()) {
        Engine::Debug::LogWarning("[OfflineRewardsService] The offline income is asked for before its config has loaded.");
        return;
    }
    // With no start there is no period to pay for. The amount becomes 0, which makes the quit
    // handler stamp the first start.
    if (_dataManager->StartSessionTime() == Engine::DateTime()) {
        SetDefault();
        return;
    }
    if (_currentRewardAmount != 0) UpdateData();
}

// The feature must have started, as the steps below use the data manager unchecked. The time comes
// first because the reward and the progress are derived from it: 2 hours left under a cap of 8
// give 0.25.
void OfflineRewardsService::UpdateData() {
    UpdateLeftTime();
    UpdateReward();
    // A cap of no time has nothing to fill.
    _farmProgress = _maxAccumulationTime > 0 ? static_cast<float>(_timeLeft.TotalHours()) / _maxAccumulationTime : 0;
}

void OfflineRewardsService::UpdateLeftTime() {
    float cap = _dataManager->MaxAccumulationTime();
    // Both values are in hours: a cap of 2 with an increase of 1 becomes 3.
    if (IsOfflineIncomePurchased()) cap += _dataManager->TimeIncrease();
    _maxAccumulationTime = cap;
    const Engine::DateTime start = _dataManager->StartSessionTime();
    const Engine::DateTime end = start + Engine::TimeSpan::FromHours(cap);
    const Engine::DateTime now = Engine::Clock::Now();
    // Under a cap of 3 hours, 1 hour away counts as 1 and 5 hours away count as 3. A start later
    // than now gives a negative time, and the reward follows its sign.
    _timeLeft = now < end ? now - start : end - start;
}

void OfflineRewardsService::UpdateReward() {
    // A source that was set replaces the station's own computation.
    const int32_t factor = _locationFactor ? _locationFactor() : CalculateLocationFactor();
    const float reward = static_cast<float>(factor) * static_cast<float>(_timeLeft.TotalMinutes()) * _dataManager->Multiplier();
    // Rounded up, so a started buck counts: 10 per minute × 3 minutes × 0.25 is 7.5 and pays 8.
    _currentRewardAmount = static_cast<int32_t>(std::ceil(reward));
}

void OfflineRewardsService::SetDefault() {
    // The 0 stops TryUpdateData from computing again in this run and lets the quit handler stamp a
    // new start.
    _currentRewardAmount = 0;
    _farmProgress = 0;
    _timeLeft = Engine::TimeSpan();
}

void OfflineRewardsService::OnQuit() {
    // Any other amount, -1 included, keeps the old start, so its time still counts on the next
    // launch.
    if (_dataManager && _currentRewardAmount == 0) _dataManager->UpdateStartSessionTime();
}

int32_t OfflineRewardsService::CalculateLocationFactor() {
    BaseCoreController* core = WorldManager::CoreController();
    auto* configs = Tools::Services::FindService<ConfigsService>();
    auto* data = Tools::Services::FindService<DataService>();
    // Without these there is no station to measure. The sources below are optional: a missing one
    // leaves its default, such as a snack price of 0 or an income factor of 1.
    if (!core || !configs || !data || !data->Core()) return 0;
    StationEarnings earnings;
    if (const auto markers = configs->Get<Core::Configs::Markers::MarkerConfigs>())
        AddBays(*core, *markers, *data->Core(), earnings);
    if (auto* agents = core->GetSystem<AgentsBehaviourSystem>()) earnings.SnackCharges = agents->GetSnacksCount();
    if (const auto constants = configs->Get<Configs::ConstantsConfig>()) earnings.SnackPrice = constants->SnackPrice();
    auto* characters = core->GetSystem<MainCharacterSystem>();
    if (const MainCharacterController* player = characters ? characters->GetAnyMainCharacter() : nullptr) {
        earnings.TipsBonusPercent = player->TipsBonusPercent;
        earnings.IncomeFactor = player->IncomeFactor.Value();
    }
    return CalculateLocationFactor(earnings);
}

int32_t OfflineRewardsService::CalculateLocationFactor(const StationEarnings& earnings) {
    const int32_t snacks = earnings.SnackCharges * earnings.SnackPrice;
    // The bonus is a fraction, not a number out of 100, and is rounded up by itself before the
    // sum. With 4 charges at 5, tips of 10, rewards of 30 and a bonus of 0.25, this is ceil(2.5) =
    // 3 and the sum is 63; an income factor of 1.5 makes 94.5, returned as 95.
    const auto tipsBonus = static_cast<int32_t>(std::ceil(earnings.TipsBonusPercent * static_cast<float>(earnings.TipsSum)));
    const int32_t sum = snacks + earnings.TipsSum + earnings.RewardsSum + tipsBonus;
    return static_cast<int32_t>(std::ceil(static_cast<float>(sum) * earnings.IncomeFactor));
}

}  // namespace Geartide::OfflineRewards
