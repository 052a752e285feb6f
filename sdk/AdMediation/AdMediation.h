#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Event.h"

namespace Sdk {

// The stand-in of the ad-mediation SDK. It initialises after a short delay and then raises its
// initialised callback, keeps the privacy flags and the user id the game hands it, and serves
// interstitial, rewarded and banner adverts per ad unit: a load answers after a delay (filled or
// not), a ready advert is shown once and ends as the settings or a test say, with the callbacks a
// device would raise. A test scripts the next answers; the settings asset gives the rest.
class AdMediation {
public:
    // How a load is answered: an advert (Fill), no advert (NoFill), or not at all.
    enum class LoadAnswer : int32_t { Fill = 0, NoFill = 1, NoCallback = 2 };
    // How a show of a ready advert ends: watched to the end (a rewarded advert grants its reward
    // before it is hidden), closed early (hidden without a reward), failed to display, or never
    // answered (the advert is used up and no callback comes).
    enum class ShowAnswer : int32_t { Watched = 0, ClosedEarly = 1, DisplayFailed = 2, NoCallback = 3 };
    enum class BannerPosition : int32_t { TopCenter = 0, BottomCenter = 1 };

    // The asset "Sdk/AdMediation" (content/Resources/Sdk/AdMediation.json):
    //   { "initializationDelay": 0.3, "countryCode": "DE", "loadDelay": 2, "load": "Fill",
    //     "show": "Watched", "showDuration": 15 }
    struct Settings {
        // Unscaled seconds from InitializeSdk to the initialised callback.
        float initializationDelay = 0.3f;
        std::string countryCode = "DE";
        // Unscaled seconds from a load to its answer.
        float loadDelay = 2.0f;
        LoadAnswer load = LoadAnswer::Fill;
        ShowAnswer show = ShowAnswer::Watched;
        // Unscaled seconds an advert stays on screen before it is closed.
        float showDuration = 15.0f;

        void FromJson(const nlohmann::json& json);
    };
    // What the initialised callback carries.
    struct SdkConfiguration {
        std::string countryCode;
        bool isSuccessfullyInitialized = false;
    };
    struct AdInfo {
        std::string adUnitId;
        std::string networkName;
        double revenue = 0;
    };
    struct ErrorInfo {
        int32_t code = 0;
        std::string message;
    };
    struct Reward {
        std::string label;
        int32_t amount = 0;
    };
    // The callbacks of one advert kind; each carries the ad unit id first.
    struct FullscreenCallbacks {
        Engine::Event<const std::string&, const AdInfo&> onAdLoaded;
        Engine::Event<const std::string&, const ErrorInfo&> onAdLoadFailed;
        Engine::Event<const std::string&, const AdInfo&> onAdDisplayed;
        Engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> onAdDisplayFailed;
        Engine::Event<const std::string&, const AdInfo&> onAdClicked;
        Engine::Event<const std::string&, const AdInfo&> onAdHidden;
        Engine::Event<const std::string&, const AdInfo&> onAdRevenuePaid;
    };
    struct RewardedCallbacks : FullscreenCallbacks {
        Engine::Event<const std::string&, const Reward&, const AdInfo&> onAdReceivedReward;
    };
    struct BannerCallbacks {
        Engine::Event<const std::string&, const AdInfo&> onAdLoaded;
        Engine::Event<const std::string&, const ErrorInfo&> onAdLoadFailed;
        Engine::Event<const std::string&, const AdInfo&> onAdClicked;
        Engine::Event<const std::string&, const AdInfo&> onAdRevenuePaid;
        Engine::Event<const std::string&, const AdInfo&> onAdExpanded;
        Engine::Event<const std::string&, const AdInfo&> onAdCollapsed;
    };
    // What the stand-in knows of a banner unit.
    struct BannerState {
        BannerPosition position = BannerPosition::BottomCenter;
        float backgroundColor[4] = {0, 0, 0, 0};
        bool loaded = false;
        bool shown = false;
    };

    // The error codes of the load and display failures.
    static constexpr int32_t NoFillCode = 204;
    static constexpr int32_t NotInitializedCode = -5601;
    static constexpr int32_t NotReadyCode = -24;
    static constexpr int32_t DisplayFailedCode = -23;

    static constexpr const char* SettingsPath = "Sdk/AdMediation";
    static constexpr const char* NetworkName = "Stand-in";

    // The SDK of the running host; its settings are read from the asset on first use.
    static AdMediation& Instance();
    static void Configure(Settings settings);

    const Settings& CurrentSettings() const { return _settings; }

    // Raised once, when the initialisation has finished.
    Engine::Event<const SdkConfiguration&> onSdkInitialized;
    FullscreenCallbacks interstitialCallbacks;
    RewardedCallbacks rewardedCallbacks;
    BannerCallbacks bannerCallbacks;

    // Starts the initialisation for the given ad units (none: every unit is initialised on its
    // first load); a second call does nothing.
    void InitializeSdk(std::vector<std::string> adUnitIds = {});
    bool IsInitialized() const { return _initialized; }

    void SetHasUserConsent(bool hasUserConsent) { _hasUserConsent = hasUserConsent; }
    // Nothing until the game has told it.
    std::optional<bool> HasUserConsent() const { return _hasUserConsent; }
    void SetDoNotSell(bool doNotSell) { _doNotSell = doNotSell; }
    std::optional<bool> IsDoNotSell() const { return _doNotSell; }
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    const std::string& UserId() const { return _userId; }

    // Interstitials and rewarded adverts: a load is answered after the load delay (at once with a
    // failure before the initialisation); a load of a unit that is loading or ready does nothing.
    // A show of an advert that is not ready fails to display.
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId);
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId);

    // Banners: created at a position, loaded after the load delay, shown and hidden at once.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a);
    void LoadBanner(const std::string& adUnitId);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    // Nothing for a unit never created.
    const BannerState* Banner(const std::string& adUnitId) const;

    // What a test scripts: the next loads and shows are answered with these, in order, before the
    // settings' answer.
    void QueueLoad(LoadAnswer answer) { _queuedLoads.push_back(answer); }
    void QueueShow(ShowAnswer answer) { _queuedShows.push_back(answer); }
    // The shows asked for so far, by any unit.
    int32_t ShowCount() const { return _showCount; }
    // Whether an advert is on screen (displayed and not yet hidden).
    bool IsShowingAd() const { return _showing; }

    // The debugger lists the networks and their state; headless it is a line of the log.
    void ShowMediationDebugger();

    AdMediation() = default;
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

private:
    enum class Kind : int32_t { Interstitial = 0, Rewarded = 1 };
    struct Unit {
        bool loading = false;
        bool ready = false;
    };

    FullscreenCallbacks& CallbacksOf(Kind kind);
    std::map<std::string, Unit>& UnitsOf(Kind kind);
    void Load(Kind kind, const std::string& adUnitId);
    void Show(Kind kind, const std::string& adUnitId);
    LoadAnswer NextLoad();
    ShowAnswer NextShow();
    AdInfo InfoOf(const std::string& adUnitId) const;

    Settings _settings;
    bool _initializing = false;
    bool _initialized = false;
    std::vector<std::string> _adUnitIds;
    std::optional<bool> _hasUserConsent;
    std::optional<bool> _doNotSell;
    std::string _userId;
    std::map<std::string, Unit> _interstitials;
    std::map<std::string, Unit> _rewarded;
    std::map<std::string, BannerState> _banners;
    std::deque<LoadAnswer> _queuedLoads;
    std::deque<ShowAnswer> _queuedShows;
    int32_t _showCount = 0;
    bool _showing = false;
};

}  // namespace Sdk
