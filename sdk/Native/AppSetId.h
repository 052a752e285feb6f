#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Native {

// The app-set identifier of the publisher's platform plug-in (its identity provider class):
// GetAppId(activity, callback) answers later through the callback's onSuccess(id) or
// onError(message); a null text stands for Java's null. Headless, the answer is the settings
// asset's content/Resources/Sdk/AppSetId.json, or what a test configures: an id, an error, or
// no answer at all. Main thread.
class AppSetId {
public:
    AppSetId() = delete;

    struct Settings {
        enum class Answer { Success, Error, None };
        Answer answer = Answer::Success;
        std::string id;
        std::string errorMessage;
        bool errorMessageIsNull = false;
        // Game seconds (unscaled) before the answer comes.
        float delay = 0.05f;

        void FromJson(const nlohmann::json& json);
    };
    static constexpr const char* SettingsPath = "Sdk/AppSetId";

    struct Callback {
        std::function<void(const std::string* id)> onSuccess;
        std::function<void(const std::string* message)> onError;
    };

    // The current activity is the device's (Device::HasCurrentActivity); without one the call
    // fails like the platform's, with std::logic_error.
    static void GetAppId(Callback callback);

    // Replaces the settings for the running host (a test's answer).
    static void Configure(Settings settings);
    // The number of GetAppId calls in the running host.
    static int Calls();
};

}  // namespace Native
