#pragma once

#include <memory>
#include <string>

#include "Advertisements/Interstitial.h"
#include "Advertisements/RewardedVideo.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Ads/AdsPlacement.h"
#include "Scripts/Ads/ShowResult.h"
#include "Scripts/Services/Service.h"

namespace Brannock::Services {
class IInterstitialProvider;
class IRewardedVideoProvider;
}  // namespace Brannock::Services

namespace Engine {
class Transform;
}

namespace Geartide {
class DataService;
}

namespace Geartide::Analytics {
class IAdvertAnalytics;
}

namespace Geartide::Ads {

class IntersController;

// The game's one entry for adverts. Its start makes the interstitial and rewarded back ends over
// the ad-mediation SDK from the configured unit ids (the Android ones; the iOS and banner ids are
// kept for builds that use them), registers them and a placeholder banner with the advertisement
// facade, and starts the interstitial pacing. Every show reports the three advert events and a
// completed one is counted in the analytics record. Settings (services config "fields"): the six
// unit ids "_bannerIOSUnitId" .. "_rewardedAndroidUnitId".
class AdsService : public Tools::Service {
public:
    using ShowResult = Ads::ShowResult;
    using RewardState = Brannock::Services::RewardedVideo::State;
    using InterState = Brannock::Services::Interstitial::State;

    // The red message a rewarded advert floats when the player got no reward.
    static constexpr const char* VideoNotAvailable = "Video Not Available";
    static constexpr float MessageRise = 4.3f;
    static constexpr float MessageDuration = 2.0f;

    AdsService();
    ~AdsService() override;

    void ReadFields(const nlohmann::json& fields) override;
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Not raised by any show: the pacing counts on while an advert is on screen.
    Engine::Event<> RewardStarted;
    Engine::Event<> InterStarted;
    Engine::Event<RewardState> RewardCompleted;
    Engine::Event<InterState> InterCompleted;

    // A rewarded advert; only Complete earns the reward.
    Engine::Task<RewardState> ShowReward(RewardAdsPlacement placement);
    // A rewarded advert under an input blocker on the message-box layer; when it did not end with
    // the reward, floats "Video Not Available" up from the transform (the origin without one).
    // Gives whether the reward was earned.
    virtual Engine::Task<bool> ShowRewardWithMessage(RewardAdsPlacement placement, Engine::Transform* transform = nullptr);
    // Nothing unless "Inters" is unlocked and no-ads was not bought (and the debug switch is off).
    Engine::Task<void> ShowInterstitial(InterstitialAdsPlacement placement);

    // Whether the feature "Inters" is unlocked.
    bool IsInterstitialAvailable() const;
    // Whether the rewarded back end has an advert ready, for any placement.
    bool IsAvailablePlacement(RewardAdsPlacement placement) const;
    void ShowBanner();
    // Only a banner this service showed.
    void HideBanner();

    bool IsAdsInProgress() const { return _isAdsInProgress; }
    bool IsSkipInterstitial() const { return _isSkipInterstitial; }
    bool IsSkipReward() const { return _isSkipReward; }
    void SetSkipInterstitialStatus(bool value) { _isSkipInterstitial = value; }
    void SetSkipRewardStatus(bool value) { _isSkipReward = value; }

    // Null before the start and when the pacing could not start.
    IntersController* Inters() const { return _intersController.get(); }
    const std::string& InterstitialUnitId() const { return _interstitialAndroidUnitId; }
    const std::string& RewardedUnitId() const { return _rewardedAndroidUnitId; }
    const std::string& BannerUnitId() const { return _bannerAndroidUnitId; }

private:
    Analytics::IAdvertAnalytics* AnalyticsOrNone();
    void FloatFailureMessage(Engine::Transform* transform);

    std::string _bannerIOSUnitId;
    std::string _bannerAndroidUnitId;
    std::string _interstitialIOSUnitId;
    std::string _interstitialAndroidUnitId;
    std::string _rewardedIOSUnitId;
    std::string _rewardedAndroidUnitId;
    Analytics::IAdvertAnalytics* _analyticsService = nullptr;
    DataService* _dataService = nullptr;
    bool _bannerShown = false;
    std::shared_ptr<Brannock::Services::IInterstitialProvider> _interstitial;
    std::shared_ptr<Brannock::Services::IRewardedVideoProvider> _rewardedVideo;
    std::unique_ptr<IntersController> _intersController;
    bool _isAdsInProgress = false;
    bool _isSkipInterstitial = false;
    bool _isSkipReward = false;
};

}  // namespace Geartide::Ads
