#include "AdMediation/AdMediation.h"

#include <memory>
#include <optional>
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
    std::optional<AdMediation::Settings> configured;
    std::unique_ptr<AdMediation> sdk;
};
Engine::HostLocal<State> s_state;

std::string FlagText(const std::optional<bool>& flag) { return flag ? (*flag ? "true" : "false") : "not set"; }

Engine::Task<void> AfterDelay(float seconds, std::function<void()> then) {
    co_await Engine::Tasks::DelaySeconds(seconds, Engine::DelayType::UnscaledDeltaTime, Engine::Tasks::ApplicationExitToken());
    then();
}

}  // namespace

void AdMediation::Settings::FromJson(const nlohmann::json& json) {
    initializationDelay = json.value("initializationDelay", initializationDelay);
    countryCode = json.value("countryCode", countryCode);
}

AdMediation& AdMediation::Instance() {
    State& state = s_state.Get();
    if (!state.sdk) {
        state.sdk = std::make_unique<AdMediation>();
        if (state.configured) {
            state.sdk->_settings = *state.configured;
        } else {
            state.sdk->_settings =
                *Engine::Resources::LoadJsonConfig<Settings>(SettingsPath, std::string(Tag) + "No settings at " + SettingsPath + ": the defaults answer.").asset;
        }
    }
    return *state.sdk;
}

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
        _initializing = false;
        _initialized = true;
        onSdkInitialized.Raise(SdkConfiguration{_settings.countryCode, true});
    }).Forget();
}

void AdMediation::ShowMediationDebugger() {
    Engine::Debug::Log(std::string(Tag) + "Mediation debugger: initialised " + (_initialized ? "yes" : "no") +
                       ", user consent " + FlagText(_hasUserConsent) + ", do not sell " + FlagText(_doNotSell) +
                       ", ad units " + std::to_string(_adUnitIds.size()) + ", no network loaded an advert.");
}

}  // namespace Sdk
