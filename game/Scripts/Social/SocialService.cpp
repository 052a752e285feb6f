/*
 * Runs a visit from button press to credited gems. Open picks the link: the default one once the
 * network's rewards are finished, otherwise the one at the saved index. An unfinished network goes
 * on to OpenLinkAndGainReward, which leaves the app, waits for focus to come back, has ApplyReward
 * credit and animate the gems, and only then advances the saved position. The manager created in
 * OnRegistered holds the state, and the button labels read their amounts from the same index that
 * the visit uses.
 */
#include "Scripts/Social/SocialService.h"

#include <algorithm>
#include <optional>

#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/TopBar/BaseTopBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide::Social {

namespace {

const char* NameOf(SocialNetwork network) { return network == SocialNetwork::Facebook ? "Facebook" : "Instagram"; }

// Null when the service, the bar or its gems entry is absent; ApplyReward then credits without any
// animation.
BaseTopBar* GemsEntry() {
    auto* topBars = Tools::Services::FindService<TopBarService>();
    MainTopBar* bar = topBars ? topBars->TopBar() : nullptr;
    return bar ? bar->Get(Currency::Gems) : nullptr;
}

void Credit(int32_t amount) {
    if (!DataService::Credit(amount, Currency::Gems, Analytics::GamePlacement::SocialLinks,
                                    CurrencyBarUpdateType::None))
        Engine::Debug::LogError("[SocialService] No wallet: the visit's " + std::to_string(amount) +
                                " gems were not credited.");
}

}  // namespace

SocialService::SocialService() = default;
SocialService::~SocialService() = default;

Engine::Task<void> SocialService::OnRegistered(Brannock::Progresses&) {
    _socialManager = std::make_unique<SocialManager>();
    // Not awaited, so registration does not wait for the config. Until it arrives the lists count
    // 0 links, Open logs an error and the reward labels read 0.
    _socialManager->Init(Tools::Services::FindService<ConfigsService>()).Forget();
    co_return;
}

bool SocialService::IsRewardGainedFacebook() const {
    return _socialManager && _socialManager->IsRewardGainedFacebook();
}

bool SocialService::IsRewardGainedInstagram() const {
    return _socialManager && _socialManager->IsRewardGainedInstagram();
}

// Needs the manager to exist. A saved index of 5 with a list of three gives last = 2 and so 2. An
// empty list gives last = -1, which max raises to 0 because std::clamp requires its upper bound
// not to be below the lower one.
int32_t SocialService::RewardIndex(SocialNetwork network) const {
    const int32_t last = _socialManager->DataAmount(network) - 1;
    return std::clamp(_socialManager->CurrentIndex(network), 0, std::max(last, 0));
}

int32_t SocialService::CurrentGemsReward(SocialNetwork network) const {
    if (!_socialManager || _socialManager->IsRewardGained(network)) return 0;
    // The entry is null while the list is empty, since index 0 is then outside it.
    const SocialConfig* entry = _socialManager->GetData(network, RewardIndex(network));
    return entry ? entry->GemsReward() : 0;
}

Engine::Task<void> SocialService::Open(SocialNetwork network, glm::vec3 position) {
    // Lives in the coroutine's frame, so the block lasts through the player's absence and the
    // flight, and ends on every way out. Without the holders or their transform the flow runs
    // unblocked.
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    if (auto* holders = WindowsHolders::Instance())
        if (Engine::RectTransform* scaler = holders->UIScalerTransform()) blocker.emplace(BlockerLayer, *scaler);
    if (!_socialManager || _socialManager->DataAmount(network) == 0) {
        Engine::Debug::LogError(std::string("[SocialService] No ") + NameOf(network) + " links to open.");
        co_return;
    }
    const bool gained = _socialManager->IsRewardGained(network);
    const int32_t index = gained ? _socialManager->DefaultIndex(network) : RewardIndex(network);
    // Never null here: the list has at least one link, and both the default index and the reward
    // index fall inside it. The string is a copy, so it does not depend on the config during the
    // later waits.
    std::string link = _socialManager->GetData(network, index)->Link();
    if (gained) {
        Engine::Application::OpenURL(link);
        co_return;
    }
    co_await OpenLinkAndGainReward(network, position, std::move(link));
}

Engine::Task<void> SocialService::OpenLinkAndGainReward(SocialNetwork network, glm::vec3 position, std::string link) {
    Engine::TaskCompletionSource<void> returned;
    // The subscription comes before the URL is opened, so a quick return cannot slip by unheard.
    // Losing focus is ignored, and TrySetResult tolerates focus arriving more than once before the
    // subscription is reset.
    Engine::ScopedSubscription focus = Brannock::MainThreadHelper::ApplicationFocusChanged.Subscribe(
        [returned](bool focused) mutable {
            if (focused) returned.TrySetResult();
        });
    Engine::Application::OpenURL(link);
    co_await returned.Task();
    focus.Reset();

    // The position is read after the return, not carried over from before the link was opened.
    // With three links lastIndex is 2: a visit at 1 saves 2, and a visit at 2 leaves the index and
    // sets the flag instead.
    const int32_t currentIndex = RewardIndex(network);
    const int32_t lastIndex = _socialManager->DataAmount(network) - 1;
    const SocialConfig* entry = _socialManager->GetData(network, currentIndex);
    co_await ApplyReward(entry ? entry->GemsReward() : 0, position);
    if (currentIndex < lastIndex)
        _socialManager->SetCurrentIndex(network, currentIndex + 1);
    else
        _socialManager->SetIsRewardGained(network, true);
}

Engine::Task<void> SocialService::ApplyReward(int32_t amount, glm::vec3 position) {
    BaseTopBar* gems = GemsEntry();
    if (!gems) {
        Credit(amount);
        co_return;
    }
    // The entry can be destroyed during any of the waits below, so it is fetched again through the
    // Ref after each one. Its visibility and layer are noted now, before DoShow changes them, to
    // be restored at the end.
    Engine::Ref<BaseTopBar> entry(gems);
    const bool wasShown = gems->IsShowed();
    const int32_t layer = gems->GetSceneObject()->Layer();
    co_await gems->DoShow(BlockerLayer, 0);
    // Does not depend on the entry still being there: if it vanished while being shown, only the
    // flight is lost, not the gems.
    Credit(amount);
    if (BaseTopBar* shown = entry.Get())
        co_await shown->ApplyWithEffects(position, FlightStartLayer, FlightParticles, true, false);
    BaseTopBar* back = entry.Get();
    if (!back) co_return;
    if (wasShown)
        co_await back->ChangeLayer(layer, 0);
    else
        co_await back->DoHide(0);
}

}  // namespace Geartide::Social
