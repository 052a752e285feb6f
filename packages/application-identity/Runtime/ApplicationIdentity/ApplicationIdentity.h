#pragma once

#include <memory>
#include <string>

#include "CommonTools/Async/Operations/IOperationResult.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"

namespace Vantor::Application::Identity {

using IdentityResult = std::shared_ptr<const Vantor::Common::Async::Operations::IOperationResult<>>;

// One request's settings; the defaults are the game's.
struct Options {
    // How long one platform request may wait for its answer.
    double timeoutSeconds = 5;
    Engine::CancellationToken cancellation;
    // The pause between two failed platform requests.
    double delaySeconds = 5;
    // Retries after the first request (below 0 counts as 0).
    int attempts = 1;
};

// The installation's identifier: the platform's (on Android the plug-in's app-set identifier),
// asked up to attempts + 1 times; when every request failed, the device's unique identifier as
// the engine reports it. A result's message is the identifier on success. Main thread.
class ApplicationIdentity {
public:
    ApplicationIdentity() = delete;

    static constexpr const char* Version = "2.1.0";
    static void PrintVersion();

    // Raised with every final result of a request.
    static inline Engine::Event<const IdentityResult&> Completed;

    static Engine::Task<IdentityResult> RequestAsync();
    static Engine::Task<IdentityResult> RequestAsync(Options options);

    // An identifier that is neither empty nor blank and has a character left once its zeros and
    // dashes are removed (an all-zero identifier is no identifier).
    static bool IsValid(const std::string& id);

    // The class names the fallback log line gives.
    static constexpr const char* PlatformIdentityName = "AppSetIdentity";
    static constexpr const char* FallbackIdentityName = "DeviceUniqueIdentity";
};

}  // namespace Vantor::Application::Identity
