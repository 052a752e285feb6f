/*
 * Connects the game's events to the challenge manager and replaces the set when its day ends.
 * Registration either starts the service or waits for the feature's unlock. Start creates the
 * manager, launches the config load and subscribes to the game without waiting for that load. Once
 * the load succeeds, the refresh timer counts down to the end of the day; each time it elapses,
 * the set is redrawn and the timer restarted. The manager's events are passed on through the
 * service's own, which exist before the start.
 */
#include "Scripts/DailyChallenges/DailyChallengesService.h"

#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/Offers/Vehicles/VehiclesSystem.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/DailyRewards/DailyRewardsService.h"
#include "Scripts/Data/CoreData.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace Geartide::DailyChallenges {

DailyChallengesService::DailyChallengesService() : _refreshTimer(std::make_unique<UI::Timer>()) {}

// Members are destroyed in reverse order of declaration, so the subscriptions go before the
// manager and the timer they refer to. Keep them declared last.
DailyChallengesService::~DailyChallengesService() = default;

// Without a feature service neither branch runs and the challenges stay unstarted.
Engine::Task<void> DailyChallengesService::OnRegistered(Brannock::Progresses&) {
    auto* features = Triggers::IFeatureUnlocks::Find();
    if (features && features->IsFeatureReady(Triggers::FeatureNames::DailyChallenge)) {
        Start();
    } else if (features) {
        _featureUnlocked = features->FeatureUnlocked().Subscribe([this](const std::string& name) {
            if (name != Triggers::FeatureNames::DailyChallenge) return;
            // Dropped before the start, so a repeated unlock cannot run Start again and replace
            // the manager whose raw pointer the listeners hold.
            _featureUnlocked.Reset();
            Start();
        });
    }
    co_return;
}

// Stops the listeners, the countdown and a pending unlock. The manager itself is kept, so
// IsStarted stays true and the set can still be read.
void DailyChallengesService::OnUnregistered() {
    _featureUnlocked.Reset();
    _elapsed.Reset();
    _vehicleAdded.Reset();
    _subscriptions.clear();
    _refreshTimer->Break();
}

void DailyChallengesService::Start() {
    // The manager exists from here on, before its config has loaded: events that come meanwhile
    // already advance the saved set.
    _dataManager = std::make_unique<DailyChallengesDataManager>();
    _subscriptions.push_back(_dataManager->TaskCompleted.Subscribe([this] { TaskCompletedEvent.Raise(); }));
    _subscriptions.push_back(_dataManager->RewardClaimed.Subscribe([this] { RewardClaimedEvent.Raise(); }));
    // Not awaited: a failed load is logged inside Init, and the game's events still advance the
    // saved set.
    Init().Forget();
    Subscribe();
}

Engine::Task<void> DailyChallengesService::Init() {
    DailyChallengesDataManager* manager = _dataManager.get();
    try {
        co_await manager->Init();
    } catch (const std::exception& error) {
        // The saved set stays and no day end is watched.
        Engine::Debug::LogError(std::string("[DailyChallengesService] The challenges did not start: ") + error.what());
        co_return;
    }
    // Connected before the timer starts, so that no elapse is missed. The time left is read after
    // the manager's Init, which may just have drawn a new set with a later end.
    _elapsed = _refreshTimer->Elapsed.Subscribe([this] { OnRefreshTimerElapsed(); });
    _refreshTimer->StartTimer(manager->TimeLeft());
}

// A source that is not there is skipped, and the task kinds it feeds then gain no progress from
// it. The lambdas hold the manager as a raw pointer, which stays valid because the manager is
// neither replaced nor released while they are subscribed.
void DailyChallengesService::Subscribe() {
    DailyChallengesDataManager* manager = _dataManager.get();
    if (auto* rewards = Tools::Services::Get<DailyRewards::DailyRewardsService>())
        _subscriptions.push_back(rewards->RewardsClaimed.Subscribe([manager] { manager->DailyRewardsClaimed(); }));
    if (auto* data = Tools::Services::Get<DataService>()) {
        if (Data::CoreDataManager* core = data->Core())
            _subscriptions.push_back(core->DataChanged.Subscribe([this](Data::BaseCoreData& r) { OnCoreDataChanged(r); }));
        if (Data::PlayerDataManager* player = data->Player()) {
            _subscriptions.push_back(player->CurrencySpent.Subscribe(
                [this](const Data::CurrencyTransactionInfo& info) { OnCurrencySpent(info); }));
            _subscriptions.push_back(player->CurrencyReceived.Subscribe([manager](const Data::CurrencyTransactionInfo& info) {
                if (info.Currency == Currency::Bucks) manager->OnBucksReceived(info.Amount);
            }));
        }
        if (Skills::AbilitiesDataManager* abilities = data->Abilities())
            _subscriptions.push_back(abilities->AbilityUpgraded.Subscribe([manager] { manager->OnAbilityUpgraded(); }));
    }
    _subscriptions.push_back(CarActor::FixedBreakageByPlayer().Subscribe([manager] { manager->OnFixedBreakage(); }));
    _subscriptions.push_back(CarActor::JobFinishedByPlayer().Subscribe([manager] { manager->OnCompletedOrder(); }));
    _subscriptions.push_back(CarActor::EngineBrought().Subscribe([manager](DeliveryMarkerActor* marker) {
        // Only a marker that wants an Absorber counts towards BroughtEngine; other deliveries are
        // ignored.
        if (marker && marker->WantedType() == CarriableType::Absorber) manager->OnBroughtEngine();
    }));
    _subscriptions.push_back(VendingActor::ChargesRestoredByPlayer().Subscribe([manager] { manager->OnChargesRestored(); }));
    // Each new core brings its own vehicles system, so the vehicle listener has to move with it.
    _subscriptions.push_back(WorldManager::RunnerInited.Subscribe([this](BaseCoreController* core) { ListenToVehicles(core); }));
    // A feature that became ready in a running core would otherwise miss that core's vehicles.
    if (BaseCoreController* core = WorldManager::CoreController()) ListenToVehicles(core);
}

void DailyChallengesService::OnCoreDataChanged(Data::BaseCoreData& record) {
    // Staff first: a staff record is never counted as a bay or a room.
    if (auto* staff = dynamic_cast<Data::AssistantData*>(&record)) {
        // The hire itself (level 1) counts for nothing.
        if (staff->Level.Value() != 1) _dataManager->OnAssistantDataChanged(staff->AssistantType);
    } else if (dynamic_cast<Data::BoxData*>(&record)) {
        // A bay reaching level 1 counts as opened; a change that leaves it at another level, such
        // as 2, counts as an upgrade.
        if (record.Level.Value() == 1) _dataManager->OnBoxOpened();
        else _dataManager->OnBoxUpgrade();
    } else if (dynamic_cast<Core::Data::RoomData*>(&record)) {
        _dataManager->OnAreaUnlocked();
    }
}

// Spending 50 gems adds 50 to the SpendGems task and 50 to the SpendBucks task; spending 50 bucks
// advances only the latter.
void DailyChallengesService::OnCurrencySpent(const Data::CurrencyTransactionInfo& info) {
    if (info.Currency == Currency::ExperienceTokens) _dataManager->OnExperienceTokensSpend(info.Amount);
    if (info.Currency == Currency::Gems) _dataManager->OnGemsSpend(info.Amount);
    // Every currency counts here, gems and experience tokens too.
    _dataManager->OnSpendAnyCurrency(info.Amount);
}

void DailyChallengesService::ListenToVehicles(BaseCoreController* core) {
    // Released first, so at most one core is listened to, and none when the new core is null or
    // has no vehicles system.
    _vehicleAdded.Reset();
    auto* vehicles = core ? core->GetSystem<Core::Offers::VehiclesSystem>() : nullptr;
    if (!vehicles) return;
    DailyChallengesDataManager* manager = _dataManager.get();
    _vehicleAdded = vehicles->VehicleAdded.Subscribe([manager] { manager->OnVehicleAdded(); });
}

void DailyChallengesService::OnRefreshTimerElapsed() {
    if (_window && _window->IsOnTop()) {
        // The redraw clears the same vector that SessionTasks hands out by reference, so the popup
        // is closed before it and opened again only when the new set and countdown are in place.
        _window->CloseTop();
        _dataManager->RefreshSessionData();
        _refreshTimer->StartTimer(_dataManager->TimeLeft());
        _window->Open();
    } else {
        _dataManager->RefreshSessionData();
        _refreshTimer->StartTimer(_dataManager->TimeLeft());
    }
    // Raised last, so listeners read the new set and its new time left.
    RefreshEvent.Raise();
}

// Turns a call before the start into a clear exception instead of a null dereference.
DailyChallengesDataManager& DailyChallengesService::Manager() const {
    if (!_dataManager) throw std::logic_error("the daily challenges service has not started");
    return *_dataManager;
}

}  // namespace Geartide::DailyChallenges
