#include "Scripts/SpecialOffersService.h"

#include "Engine/Async/Tasks.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Shop {

namespace {

// The unlocked bays of the running station, in the bays system's order; none without a core.
std::vector<GrownBay> StationBays() {
    std::vector<GrownBay> bays;
    BaseCoreController* core = WorldManager::CoreController();
    auto* boxes = core ? core->GetSystem<BoxSystem>() : nullptr;
    if (!boxes) return bays;
    for (const BoxContainerActor* box : boxes->FindUnlockedBoxes()) bays.push_back({box->MarkerId(), box->Level()});
    return bays;
}

}  // namespace

SpecialOffersService::SpecialOffersService() = default;
SpecialOffersService::~SpecialOffersService() = default;

Engine::Task<void> SpecialOffersService::OnRegistered(Brannock::Progresses&) {
    _dataManager = std::make_unique<SpecialOffersDataManager>(Tools::Services::FindService<ConfigsService>(), &StationBays);
    _elapsed = _attemptRefreshTimer.Elapsed.Subscribe([this] { OnAttemptRefreshTimerElapsed(); });
    StartTimerAsync().Forget();
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> SpecialOffersService::StartTimerAsync() {
    std::weak_ptr<const void> alive = _lifetime;
    co_await _dataManager->Initialized();
    if (alive.expired()) co_return;
    StartTimer();
}

void SpecialOffersService::StartTimer() {
    // A date already past elapses at the first tick.
    _attemptRefreshTimer.StartTimer(_dataManager->CurrentRefreshTimeLeft());
}

void SpecialOffersService::OnAttemptRefreshTimerElapsed() {
    _dataManager->OnAttemptRefreshTimerElapsed();
    AttemptTimerElapsed.Raise();
    RestartTimerAsync().Forget();
}

Engine::Task<void> SpecialOffersService::RestartTimerAsync() {
    // Again for the next day, so that a run that lasts days refills each day; a frame later, once
    // the countdown that elapsed has ended.
    std::weak_ptr<const void> alive = _lifetime;
    co_await Engine::Tasks::NextFrame();
    if (!alive.expired()) StartTimer();
}

Engine::TimeSpan SpecialOffersService::CurrentRefreshTimeLeft() const {
    return _dataManager ? _dataManager->CurrentRefreshTimeLeft() : Engine::TimeSpan();
}

void SpecialOffersService::RecalculateOffersData(const std::vector<SpecialOfferConfig>& offersConfigs) {
    if (_dataManager) _dataManager->RecalculateOffersData(offersConfigs);
}

std::optional<OfferModel> SpecialOffersService::GetOfferModel(Geartide::Currency currency) {
    return _dataManager ? _dataManager->GetOfferModel(currency) : std::nullopt;
}

bool SpecialOffersService::SubscribeAttempt(Geartide::Currency currency) {
    return _dataManager && _dataManager->SubscribeAttempt(currency);
}

}  // namespace Geartide::Shop
