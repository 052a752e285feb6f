/*
 * Answers advert loads and shows with events raised after timed delays, contacting no network.
 * Interstitial and rewarded adverts share Load and Show, where the kind picks the callbacks and
 * the unit map; banners keep a state of their own. A unit goes from loading to ready and is used
 * up by a show. Answers come from the scripted queues first, then from the settings. Until the
 * initialisation has finished, loads fail.
 */
#include "AdMediation/AdMediation.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/Resources.h"

namespace Sdk {

namespace {

constexpr const char* Tag = "[AdMediation] ";

struct State {
    // Kept apart from the instance, so that settings configured before the first use are still
    // there when it is made.
    std::optional<AdMediation::Settings> configured;
    std::unique_ptr<AdMediation> sdk;
};
Engine::HostLocal<State> s_state;

std::string FlagText(const std::optional<bool>& flag) { return flag ? (*flag ? "true" : "false") : "not set"; }

// Unscaled time lets the answer arrive even while the game's time scale is zero. The callback is
// taken by value because the coroutine outlives the call that started it.
Engine::Task<void> AfterDelay(float seconds, std::function<void()> then) {
    co_await Engine::Tasks::DelaySeconds(seconds, Engine::DelayType::UnscaledDeltaTime, Engine::Tasks::ApplicationExitToken());
    then();
}

// The names must follow the enum's values, from 0 without gaps, because the position becomes the
// value: "NoFill" stands second in the load list and gives 1. A missing key keeps the fallback; an
// unknown name throws and lists the accepted ones.
template <class T>
T AnswerOf(const nlohmann::json& json, const char* key, std::initializer_list<const char*> names, T fallback) {
    auto it = json.find(key);
    if (it == json.end()) return fallback;
    const auto text = it->get<std::string>();
    int value = 0;
    for (const char* name : names) {
        if (text == name) return static_cast<T>(value);
        ++value;
    }
    // Built by appends: a chain of + on a temporary trips the release build's overlap warning.
    std::string message = "\"";
    message += key;
    message += "\" is one of ";
    bool first = true;
    for (const char* name : names) {
        if (!first) message += ", ";
        message += name;
        first = false;
    }
    message += ", not ";
    message += text;
    throw std::invalid_argument(message);
}

}  // namespace

// Each field is its own fallback, so a partial asset changes just the keys it holds: {"loadDelay":
// 0.5} read into fresh settings leaves showDuration at 15.
void AdMediation::Settings::FromJson(const nlohmann::json& json) {
    initializationDelay = json.value("initializationDelay", initializationDelay);
    countryCode = json.value("countryCode", countryCode);
    loadDelay = json.value("loadDelay", loadDelay);
    load = AnswerOf(json, "load", {"Fill", "NoFill", "NoCallback"}, load);
    show = AnswerOf(json, "show", {"Watched", "ClosedEarly", "DisplayFailed", "NoCallback"}, show);
    showDuration = json.value("showDuration", showDuration);
}

AdMediation& AdMediation::Instance() {
    State& state = s_state.Get();
    if (!state.sdk) {
        state.sdk = std::make_unique<AdMediation>();
        // Configured settings win, and the asset is then not read at all.
        if (state.configured) {
            state.sdk->_settings = *state.configured;
        } else {
            state.sdk->_settings =
                *Engine::Resources::LoadJsonConfig<Settings>(SettingsPath, std::string(Tag) + "No settings at " + SettingsPath + ": the defaults answer.").asset;
        }
    }
    return *state.sdk;
}

// Works before and after the first use. Delays already running keep their length, while the
// country code is read when the initialisation ends.
void AdMediation::Configure(Settings settings) {
    State& state = s_state.Get();
    state.configured = settings;
    if (state.sdk) state.sdk->_settings = std::move(settings);
}

void AdMediation::InitializeSdk(std::vector<std::string> adUnitIds) {
    if (_initializing || _initialized) return;
    _initializing = true;
    _adUnitIds = std::move(adUnitIds);
    AfterDelay(_settings.initializationDelay, [this] {
        // Both flags change before the raise, so a handler that loads an advert straight away is
        // not refused.
        _initializing = false;
        _initialized = true;
        onSdkInitialized.Raise(SdkConfiguration{_settings.countryCode, true});
    }).Forget();
}

// The rewarded set is returned as its base, so Show has to raise the reward event on
// rewardedCallbacks itself.
AdMediation::FullscreenCallbacks& AdMediation::CallbacksOf(Kind kind) {
    if (kind == Kind::Interstitial) return interstitialCallbacks;
    return rewardedCallbacks;
}

std::map<std::string, AdMediation::Unit>& AdMediation::UnitsOf(Kind kind) {
    return kind == Kind::Interstitial ? _interstitials : _rewarded;
}

// One queue serves interstitials, rewarded adverts and banners in call order. With NoFill queued
// and Fill in the settings, the first accepted load fails and the next one fills.
AdMediation::LoadAnswer AdMediation::NextLoad() {
    if (_queuedLoads.empty()) return _settings.load;
    const LoadAnswer answer = _queuedLoads.front();
    _queuedLoads.pop_front();
    return answer;
}

// Reached just for a ready advert with no other on screen, so a refused show spends no queued
// answer.
AdMediation::ShowAnswer AdMediation::NextShow() {
    if (_queuedShows.empty()) return _settings.show;
    const ShowAnswer answer = _queuedShows.front();
    _queuedShows.pop_front();
    return answer;
}

AdMediation::AdInfo AdMediation::InfoOf(const std::string& adUnitId) const { return AdInfo{adUnitId, NetworkName, 0.01}; }

void AdMediation::Load(Kind kind, const std::string& adUnitId) {
    FullscreenCallbacks& callbacks = CallbacksOf(kind);
    if (!_initialized) {
        // Raised inside the call, before any unit is created or queued answer spent.
        callbacks.onAdLoadFailed.Raise(adUnitId, ErrorInfo{NotInitializedCode, "The SDK is not initialised."});
        return;
    }
    Unit& unit = UnitsOf(kind)[adUnitId];
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    const LoadAnswer answer = NextLoad();
    // The unit stays marked as loading, so a later load of it returns early without an event.
    if (answer == LoadAnswer::NoCallback) return;
    // The answer was drawn when the load began; answers queued during the delay go to later loads.
    AfterDelay(_settings.loadDelay, [this, kind, adUnitId, answer] {
        Unit& loaded = UnitsOf(kind)[adUnitId];
        // Cleared before either event, so a failure handler can load the same unit again at once.
        loaded.loading = false;
        FullscreenCallbacks& callbacks = CallbacksOf(kind);
        if (answer == LoadAnswer::NoFill) {
            callbacks.onAdLoadFailed.Raise(adUnitId, ErrorInfo{NoFillCode, "No fill."});
            return;
        }
        loaded.ready = true;
        callbacks.onAdLoaded.Raise(adUnitId, InfoOf(adUnitId));
    }).Forget();
}

void AdMediation::Show(Kind kind, const std::string& adUnitId) {
    // Refused shows count too.
    ++_showCount;
    FullscreenCallbacks& callbacks = CallbacksOf(kind);
    Unit& unit = UnitsOf(kind)[adUnitId];
    const AdInfo info = InfoOf(adUnitId);
    // One advert is on screen at a time across both kinds. A ready unit refused for that reason
    // stays ready and can be shown later.
    if (!unit.ready || _showing) {
        // Answered a frame later, as a device answers from its own activity.
        AfterDelay(0, [&callbacks, adUnitId, info] {
            callbacks.onAdDisplayFailed.Raise(adUnitId, ErrorInfo{NotReadyCode, "The advert is not ready."}, info);
        }).Forget();
        return;
    }
    // Used up before the answer is drawn, so a failed or unanswered show needs a new load as well.
    unit.ready = false;
    const ShowAnswer answer = NextShow();
    if (answer == ShowAnswer::NoCallback) return;
    if (answer == ShowAnswer::DisplayFailed) {
        AfterDelay(0, [&callbacks, adUnitId, info] {
            callbacks.onAdDisplayFailed.Raise(adUnitId, ErrorInfo{DisplayFailedCode, "The advert failed to display."}, info);
        }).Forget();
        return;
    }
    // Set within the call, ahead of the displayed event. Failed and unanswered shows never get
    // here, so they do not block the next advert.
    _showing = true;
    AfterDelay(0, [&callbacks, adUnitId, info] {
        callbacks.onAdDisplayed.Raise(adUnitId, info);
        callbacks.onAdRevenuePaid.Raise(adUnitId, info);
    }).Forget();
    // Counted from the show call, not from the displayed event, as both delays start together.
    AfterDelay(_settings.showDuration, [this, kind, &callbacks, adUnitId, info, answer] {
        // Cleared first, so a reward or hidden handler can show another ready advert.
        _showing = false;
        if (kind == Kind::Rewarded && answer == ShowAnswer::Watched)
            rewardedCallbacks.onAdReceivedReward.Raise(adUnitId, Reward{"coins", 1}, info);
        callbacks.onAdHidden.Raise(adUnitId, info);
    }).Forget();
}

void AdMediation::LoadInterstitial(const std::string& adUnitId) { Load(Kind::Interstitial, adUnitId); }

bool AdMediation::IsInterstitialReady(const std::string& adUnitId) const {
    // A lookup by find adds no entry, so asking about an unknown unit leaves the map unchanged.
    auto it = _interstitials.find(adUnitId);
    return it != _interstitials.end() && it->second.ready;
}

void AdMediation::ShowInterstitial(const std::string& adUnitId) { Show(Kind::Interstitial, adUnitId); }

void AdMediation::LoadRewardedAd(const std::string& adUnitId) { Load(Kind::Rewarded, adUnitId); }

bool AdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = _rewarded.find(adUnitId);
    return it != _rewarded.end() && it->second.ready;
}

void AdMediation::ShowRewardedAd(const std::string& adUnitId) { Show(Kind::Rewarded, adUnitId); }

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // Creating a banner again moves it and keeps its colour and its loaded and shown flags.
    BannerState& banner = _banners[adUnitId];
    banner.position = position;
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) {
    auto it = _banners.find(adUnitId);
    if (it == _banners.end()) {
        Engine::Debug::LogWarning(std::string(Tag) + "No banner " + adUnitId + " to colour: create it first.");
        return;
    }
    it->second.backgroundColor[0] = r;
    it->second.backgroundColor[1] = g;
    it->second.backgroundColor[2] = b;
    it->second.backgroundColor[3] = a;
}

void AdMediation::LoadBanner(const std::string& adUnitId) {
    if (!_banners.contains(adUnitId)) {
        Engine::Debug::LogWarning(std::string(Tag) + "No banner " + adUnitId + " to load: create it first.");
        return;
    }
    if (!_initialized) {
        bannerCallbacks.onAdLoadFailed.Raise(adUnitId, ErrorInfo{NotInitializedCode, "The SDK is not initialised."});
        return;
    }
    // Unlike Load, this keeps no loading mark: each call draws an answer of its own, even for a
    // loaded banner.
    const LoadAnswer answer = NextLoad();
    if (answer == LoadAnswer::NoCallback) return;
    AfterDelay(_settings.loadDelay, [this, adUnitId, answer] {
        if (answer == LoadAnswer::NoFill) {
            bannerCallbacks.onAdLoadFailed.Raise(adUnitId, ErrorInfo{NoFillCode, "No fill."});
            return;
        }
        _banners[adUnitId].loaded = true;
        bannerCallbacks.onAdLoaded.Raise(adUnitId, InfoOf(adUnitId));
    }).Forget();
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
    // Does not depend on the load, so a banner can be marked as shown before its advert arrives.
    if (auto it = _banners.find(adUnitId); it != _banners.end()) it->second.shown = true;
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    if (auto it = _banners.find(adUnitId); it != _banners.end()) it->second.shown = false;
}

// The pointer follows later changes to the banner: map entries stay in place, and no method here
// erases one.
const AdMediation::BannerState* AdMediation::Banner(const std::string& adUnitId) const {
    auto it = _banners.find(adUnitId);
    return it == _banners.end() ? nullptr : &it->second;
}

void AdMediation::ShowMediationDebugger() {
    // Banners count as ad units but not as ready adverts: one ready interstitial and one loaded
    // banner give 2 units and 1 ready.
    int ready = 0;
    for (const auto* units : {&_interstitials, &_rewarded})
        for (const auto& [id, unit] : *units) ready += unit.ready ? 1 : 0;
    Engine::Debug::Log(std::string(Tag) + "Mediation debugger: initialised " + (_initialized ? "yes" : "no") +
                       ", user consent " + FlagText(_hasUserConsent) + ", do not sell " + FlagText(_doNotSell) +
                       ", user id " + (_userId.empty() ? "not set" : _userId) + ", ad units " +
                       std::to_string(_interstitials.size() + _rewarded.size() + _banners.size()) + ", adverts ready " +
                       std::to_string(ready) + ", network " + NetworkName + ".");
}

}  // namespace Sdk
