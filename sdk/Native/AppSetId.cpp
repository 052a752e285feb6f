/*
 * Answers requests for an app-set id after a delay, with a result taken from settings. GetAppId
 * checks for an activity, counts the call and starts a coroutine that later calls one of the two
 * callbacks. Settings and call count share one host-local state; the settings are loaded from the
 * asset on first need unless Configure has already supplied them.
 */
#include "Native/AppSetId.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/Resources.h"
#include "Native/Vibrator.h"

namespace Native {

namespace {

struct State {
    std::optional<AppSetId::Settings> settings;
    int calls = 0;
};
Engine::HostLocal<State> s_state;

const AppSetId::Settings& CurrentSettings() {
    State& state = s_state.Get();
    if (!state.settings)
        state.settings = *Engine::Resources::LoadJsonConfig<AppSetId::Settings>(
                              AppSetId::SettingsPath,
                              std::string("[AppSetId] No settings at ") + AppSetId::SettingsPath + ": the defaults answer.")
                              .asset;
    return *state.settings;
}

// Settings and callback are copies owned by the coroutine frame, so a Configure during the delay
// does not alter a pending answer. The text pointers handed to the callbacks point into that frame
// and must not be kept after the callback returns.
Engine::Task<void> Answer(AppSetId::Settings settings, AppSetId::Callback callback) {
    co_await Engine::Tasks::DelaySeconds(settings.delay, Engine::DelayType::UnscaledDeltaTime);
    if (settings.answer == AppSetId::Settings::Answer::Success) {
        if (callback.onSuccess) callback.onSuccess(&settings.id);
    } else if (callback.onError) {
        callback.onError(settings.errorMessageIsNull ? nullptr : &settings.errorMessage);
    }
}

}  // namespace

void AppSetId::Settings::FromJson(const nlohmann::json& json) {
    // A missing "answer" means success; an unknown word throws, so a typing error is not taken for
    // a default.
    const std::string kind = json.value("answer", std::string("success"));
    if (kind == "success") answer = Answer::Success;
    else if (kind == "error") answer = Answer::Error;
    else if (kind == "none") answer = Answer::None;
    else throw std::invalid_argument("answer must be \"success\", \"error\" or \"none\", not \"" + kind + "\"");
    id = json.value("id", id);
    // Null is tested first because value() throws when asked to convert a JSON null to a string.
    if (json.contains("errorMessage") && json["errorMessage"].is_null()) errorMessageIsNull = true;
    else errorMessage = json.value("errorMessage", errorMessage);
    delay = json.value("delay", delay);
}

void AppSetId::GetAppId(Callback callback) {
    if (!Device::HasCurrentActivity()) throw std::logic_error("GetAppId needs the current activity; there is none.");
    // Counted after the activity check and before the settings are consulted: a call that throws
    // for lack of an activity is not counted, one configured to get no answer is.
    ++s_state.Get().calls;
    const Settings& settings = CurrentSettings();
    if (settings.answer == Settings::Answer::None) return;
    Answer(settings, std::move(callback)).Forget();
}

// Replaces the settings but leaves the call count as it is.
void AppSetId::Configure(Settings settings) { s_state.Get().settings = std::move(settings); }

int AppSetId::Calls() { return s_state.Get().calls; }

}  // namespace Native
