/*
 * Plays a consent platform from settings and one stored answer. Initialize waits out a delay and
 * then reports either an error or a status built from the settings and the stored answer. After
 * that ShowFirstLayer parks a callback, and AnswerFirstLayer stores the choice, raises the
 * mediation events if enabled and calls the parked callback. The parked callback doubles as the
 * mark that a banner is up. Settings come from Configure or, failing that, from the asset when the
 * instance is first created.
 */
#include "ConsentPlatform/ConsentPlatform.h"

#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace Sdk {

namespace {

constexpr const char* Tag = "[ConsentPlatform] ";
// The stored answer: accepted all, or denied all.
constexpr int AcceptedAll = 1;
constexpr int DeniedAll = 2;

struct State {
    // Kept apart from the instance so that Configure also works before the first Instance call.
    std::optional<ConsentPlatform::Settings> configured;
    std::unique_ptr<ConsentPlatform> sdk;
};
Engine::HostLocal<State> s_state;

// Both parameters are taken by value because the coroutine outlives the caller's statement; its
// frame owns the callback until the delay ends.
Engine::Task<void> AfterDelay(float seconds, std::function<void()> then) {
    co_await Engine::Tasks::DelaySeconds(seconds, Engine::DelayType::UnscaledDeltaTime, Engine::Tasks::ApplicationExitToken());
    then();
}

}  // namespace

// Keys missing from the JSON keep their current values, except for the services: that list is
// replaced as a whole and ends up empty when the key is missing. A service without "id" or "name"
// throws.
void ConsentPlatform::Settings::FromJson(const nlohmann::json& json) {
    initializationDelay = json.value("initializationDelay", initializationDelay);
    initializationError = json.value("initializationError", initializationError);
    collectConsent = json.value("collectConsent", collectConsent);
    bannerRequired = json.value("bannerRequired", bannerRequired);
    country = json.value("country", country);
    region = json.value("region", region);
    services.clear();
    for (const auto& entry : json.value("services", nlohmann::json::array()))
        services.push_back({entry.at("id").get<std::string>(), entry.at("name").get<std::string>()});
}

ConsentPlatform& ConsentPlatform::Instance() {
    State& state = s_state.Get();
    if (!state.sdk) {
        state.sdk = std::make_unique<ConsentPlatform>();
        if (state.configured) {
            state.sdk->_settings = *state.configured;
        } else {
            state.sdk->_settings =
                *Engine::Resources::LoadJsonConfig<Settings>(SettingsPath, std::string(Tag) + "No settings at " + SettingsPath + ": the defaults answer.").asset;
        }
    }
    return *state.sdk;
}

void ConsentPlatform::Configure(Settings settings) {
    State& state = s_state.Get();
    // This has to be a copy, since the next line may move the same settings into the live
    // instance.
    state.configured = settings;
    if (state.sdk) state.sdk->_settings = std::move(settings);
}

std::vector<ConsentPlatform::ServiceConsent> ConsentPlatform::Consents(bool status) const {
    std::vector<ServiceConsent> consents;
    for (const auto& service : _settings.services) consents.push_back({service.id, service.name, status});
    return consents;
}

ConsentPlatform::ReadyStatus ConsentPlatform::Status() const {
    const int answer = Engine::PlayerPrefs::GetInt(SessionKey, 0);
    ReadyStatus status;
    // 0 is the default for a missing key and means no answer yet. With collectConsent on, a stored
    // 2 gives no further question and a false status for the services; a stored 1 gives true.
    status.shouldCollectConsent = _settings.collectConsent && answer == 0;
    status.bannerRequiredAtLocation = _settings.bannerRequired;
    status.consents = Consents(answer == AcceptedAll);
    status.countryCode = _settings.country;
    status.regionCode = _settings.region;
    return status;
}

void ConsentPlatform::Initialize(std::function<void(const ReadyStatus&)> onReady,
                                 std::function<void(const std::string&)> onError) {
    // A failed attempt leaves both flags false, so Initialize can be called again after an error.
    if (_initializing || _initialized) return;
    _initializing = true;
    // The settings and the ruleset id are read when the delay ends, not when Initialize is called,
    // so changes made meanwhile still count. The length of the delay is fixed at the call.
    auto answer = [this, onReady = std::move(onReady), onError = std::move(onError)] {
        _initializing = false;
        std::string error = _settings.initializationError;
        // A configured error takes precedence over the missing ruleset id.
        if (error.empty() && _rulesetId.empty()) error = "No ruleset id was set.";
        if (!error.empty()) {
            if (onError) onError(error);
            return;
        }
        // Set before the callback runs, so that onReady can call ShowFirstLayer straight away.
        _initialized = true;
        if (onReady) onReady(Status());
    };
    AfterDelay(_settings.initializationDelay, std::move(answer)).Forget();
}

void ConsentPlatform::ShowFirstLayer(std::function<void(const UserResponse&)> onResponse) {
    if (!_initialized) {
        Engine::Debug::LogWarning(std::string(Tag) + "The first layer cannot be shown before the initialisation.");
        return;
    }
    if (_onResponse) {
        Engine::Debug::LogWarning(std::string(Tag) + "The first layer is shown already.");
        return;
    }
    _onResponse = std::move(onResponse);
    Engine::Debug::Log(std::string(Tag) + "First layer shown: waiting for the user.");
}

bool ConsentPlatform::AnswerFirstLayer(bool acceptAll) {
    if (!_onResponse) return false;
    auto respond = std::move(_onResponse);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing this
    // before the callback runs lets that callback show a new first layer.
    _onResponse = nullptr;
    // The answer is saved before any listener runs, so code reacting to it already finds it in the
    // preferences.
    Engine::PlayerPrefs::SetInt(SessionKey, acceptAll ? AcceptedAll : DeniedAll);
    Engine::PlayerPrefs::Save();
    UserResponse response{acceptAll, Consents(acceptAll)};
    if (_consentMediation) Mediate(response.consents);
    if (respond) respond(response);
    return true;
}

void ConsentPlatform::Mediate(const std::vector<ServiceConsent>& consents) {
    consentMediationStarted.Raise();
    for (const auto& consent : consents) consentApplied.Raise(MediatedConsent{consent.name, consent.templateId, consent.status});
    consentMediationFinished.Raise();
}

void ConsentPlatform::ClearUserSession(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure) {
    if (!_initialized) {
        if (onFailure) onFailure("The SDK is not initialised.");
        return;
    }
    // With the key gone the answer reads as 0 again. The SDK stays initialised, and a banner that
    // is up stays up.
    Engine::PlayerPrefs::DeleteKey(SessionKey);
    Engine::PlayerPrefs::Save();
    if (onSuccess) onSuccess();
}

}  // namespace Sdk
