/*
 * Puts adverts behind one service: OnRegistered builds the back ends and hands them to the
 * advertisement facade, and a show then passes the skip switch and the availability check, runs
 * through the facade and reports to analytics on the way. A shared in-progress flag is up from the
 * availability check until the advert ends, and is cleared before the completion event is raised.
 * ShowRewardWithMessage wraps ShowReward with an input blocker and a floating message.
 * OnRegistered has to run before a show can find an advert, since the back ends are null until
 * then.
 */
#include "Scripts/Ads/Service/AdsService.h"

#include <optional>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "Advertisements/Advertisements.h"
#include "Engine/Core/Debug.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Ads/Providers/ApplovinInterstitialProvider.h"
#include "Scripts/Ads/Providers/ApplovinRewardedProvider.h"
#include "Scripts/Ads/Providers/PlaceholderProviders.h"
#include "Scripts/Ads/Service/IntersController.h"
#include "Scripts/Analytics/Data/IAdvertAnalytics.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopState.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Elements/PopupMessage.h"
#include "Scripts/UI/UIFlow/LayerManager.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Recycler/Blocker.h"
#include "UIFramework/Recycler/Recycler.h"

namespace Geartide::Ads {

namespace {

using Brannock::Services::Advertisements;
using AdType = Analytics::IAdvertAnalytics::AdType;

ShowResult ResultOf(bool success) { return success ? ShowResult::Success : ShowResult::Fail; }

// Clears the in-progress flag however the show ends, a back end's error included, so that the
// pacing is not held back for the rest of the run.
class InProgress {
public:
    explicit InProgress(bool& flag) : _flag(flag) { _flag = true; }
    ~InProgress() { _flag = false; }
    // A copy would clear the flag a second time, possibly while another show holds it.
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;

private:
    bool& _flag;
};

}  // namespace

AdsService::AdsService() = default;

// Defined here because destroying the unique_ptr needs the full IntersController, which the header
// only declares.
AdsService::~AdsService() = default;

void AdsService::ReadFields(const nlohmann::json& fields) {
    using Configs::ConfigReading;
    ConfigReading::ExpectObject(fields, "the ads service's settings");
    ConfigReading::Read(fields, "_bannerIOSUnitId", _bannerIOSUnitId);
    ConfigReading::Read(fields, "_bannerAndroidUnitId", _bannerAndroidUnitId);
    ConfigReading::Read(fields, "_interstitialIOSUnitId", _interstitialIOSUnitId);
    ConfigReading::Read(fields, "_interstitialAndroidUnitId", _interstitialAndroidUnitId);
    ConfigReading::Read(fields, "_rewardedIOSUnitId", _rewardedIOSUnitId);
    ConfigReading::Read(fields, "_rewardedAndroidUnitId", _rewardedAndroidUnitId);
}

Engine::Task<void> AdsService::OnRegistered(Brannock::Progresses&) {
    _dataService = Tools::Services::Get<DataService>();
    // Only logged: the back ends are still built and registered with the empty id.
    if (_interstitialAndroidUnitId.empty() || _rewardedAndroidUnitId.empty())
        Engine::Debug::LogError("[AdsService] The interstitial or rewarded ad unit id is not set: no advert of that kind loads.");
    _interstitial = std::make_shared<ApplovinInterstitialProvider>(_interstitialIOSUnitId, _interstitialAndroidUnitId);
    _rewardedVideo = std::make_shared<ApplovinRewardedProvider>(_rewardedIOSUnitId, _rewardedAndroidUnitId);
    Advertisements::Interstitial().providers.Add(_interstitial);
    Advertisements::RewardedVideo().providers.Add(_rewardedVideo);
    Advertisements::Banner().providers.Add(std::make_shared<PlaceholderBanner>());
    _intersController = std::make_unique<IntersController>(*this);
    co_return;
}

Analytics::IAdvertAnalytics* AdsService::AnalyticsOrNone() {
    // Looked up again on each call until the service is found, then kept; callers skip the report
    // while it is null.
    if (!_analyticsService) _analyticsService = Tools::Services::FindService<Analytics::IAdvertAnalytics>();
    return _analyticsService;
}

Engine::Task<AdsService::RewardState> AdsService::ShowReward(RewardAdsPlacement placement) {
    // The switch grants the reward with no advert, no analytics and no count, yet listeners still
    // get the event.
    if (_isSkipReward) {
        RewardCompleted.Raise(RewardState::Complete);
        co_return RewardState::Complete;
    }
    const std::string name = AdsPlacementExtensions::ToName(placement);
    // Optional, so that the flag can be cleared before the function ends; an early return or an
    // exception clears it through the destructor.
    std::optional<InProgress> inProgress(std::in_place, _isAdsInProgress);
    const bool available = _rewardedVideo && _rewardedVideo->IsAvailable();
    if (auto* analytics = AnalyticsOrNone()) analytics->ReportAdsAvailable(AdType::rewarded, name, ResultOf(available));
    // Ends after the availability report alone: no start or completion is reported and
    // RewardCompleted is not raised.
    if (!available) co_return RewardState::NotAvailable;
    if (auto* analytics = AnalyticsOrNone()) analytics->ReportAdsShowStarted(AdType::rewarded, name, ShowResult::Success);
    const RewardState state = co_await Advertisements::RewardedVideo().Show();
    // Cleared first, so that code run by the reports or by RewardCompleted sees this show as over.
    inProgress.reset();
    const bool complete = state == RewardState::Complete;
    if (complete && _dataService && _dataService->Analytics()) _dataService->Analytics()->OnAdsRewardShown();
    if (auto* analytics = AnalyticsOrNone()) analytics->ReportAdsShowCompleted(AdType::rewarded, name, ResultOf(complete));
    RewardCompleted.Raise(state);
    co_return state;
}

Engine::Task<void> AdsService::ShowInterstitial(InterstitialAdsPlacement placement) {
    // These checks come before any report, so a locked feature, the switch or a no-ads purchase
    // leaves no trace in analytics.
    if (_isSkipInterstitial || !IsInterstitialAvailable()) co_return;
    // With no shop state found, no-ads counts as not bought.
    if (const auto* shop = Shop::IShopState::Find(); shop && shop->IsNoAdsPurchased()) co_return;
    const std::string name = AdsPlacementExtensions::ToName(placement);
    std::optional<InProgress> inProgress(std::in_place, _isAdsInProgress);
    // Asks whether an advert is loaded; IsInterstitialAvailable above asks only about the unlock.
    const bool available = _interstitial && _interstitial->IsAvailable();
    if (auto* analytics = AnalyticsOrNone()) analytics->ReportAdsAvailable(AdType::interstitial, name, ResultOf(available));
    if (!available) co_return;
    if (auto* analytics = AnalyticsOrNone()) analytics->ReportAdsShowStarted(AdType::interstitial, name, ShowResult::Success);
    const InterState state = co_await Advertisements::Interstitial().Show();
    inProgress.reset();
    const bool complete = state == InterState::Complete;
    if (complete && _dataService && _dataService->Analytics()) _dataService->Analytics()->OnInterstitialShown();
    if (auto* analytics = AnalyticsOrNone()) analytics->ReportAdsShowCompleted(AdType::interstitial, name, ResultOf(complete));
    InterCompleted.Raise(state);
}

Engine::Task<bool> AdsService::ShowRewardWithMessage(RewardAdsPlacement placement, Engine::Transform* transform) {
    // Lives in the coroutine, so input stays blocked across the advert and is released on either
    // return.
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, LayerManager::MessageBox());
    // The anchor may go (a pooled tooltip, a closed popup) while the advert runs.
    Engine::Ref<Engine::Transform> anchor(transform);
    const RewardState state = co_await ShowReward(placement);
    if (state == RewardState::Complete) co_return true;
    // Every state other than Complete ends here, an unavailable advert included.
    FloatFailureMessage(anchor.Get());
    co_return false;
}

void AdsService::FloatFailureMessage(Engine::Transform* transform) {
    auto* holders = WindowsHolders::Instance();
    Engine::RectTransform* scaler = holders ? holders->UIScalerTransform() : nullptr;
    // Without a parent to float on, the message is only logged; the caller's false result stands.
    if (!scaler) {
        Engine::Debug::LogWarning("[AdsService] No UI scaler to float the message on: Video Not Available.");
        return;
    }
    auto* message = Brannock::UI::Recycler::Get<PopupMessage>();
    if (!message) {
        Engine::Debug::LogError("[AdsService] The element recycler has no PopupMessage.");
        return;
    }
    // A lost or absent anchor starts the message at the origin, from where it rises to (0, 4.3,
    // 0).
    const glm::vec3 start = transform ? transform->Position() : glm::vec3(0);
    message->SetParent(scaler->GetTransform())
        .SetLocalScale(glm::vec3(1))
        .SetColor(Engine::Color(1, 0, 0, 1))
        .SetMessage(VideoNotAvailable)
        .SetStartPosition(start)
        .SetEndPosition({0, start.y + MessageRise, start.z})
        .SetDuration(MessageDuration)
        .SetLayer(LayerManager::MessageBox())
        .Show();
}

bool AdsService::IsInterstitialAvailable() const { return Triggers::IFeatureUnlocks::IsReady(Triggers::FeatureNames::Inters); }

// The placement plays no part; before OnRegistered the back end is null and the answer is false.
bool AdsService::IsAvailablePlacement(RewardAdsPlacement) const { return _rewardedVideo && _rewardedVideo->IsAvailable(); }

void AdsService::ShowBanner() {
    // Set at once, not when the show ends, so that HideBanner works while the show is still
    // running.
    _bannerShown = true;
    Advertisements::Banner().Show().Forget();
}

void AdsService::HideBanner() {
    // Without a ShowBanner since the last hide, the facade is left alone.
    if (_bannerShown) Advertisements::Banner().Hide();
    _bannerShown = false;
}

}  // namespace Geartide::Ads
