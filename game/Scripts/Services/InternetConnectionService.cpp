/*
 * Runs a background loop that keeps one connection flag up to date. The start step launches the
 * loop and returns at once; unregistering cancels the token that both the loop's wait and its
 * request watch.
 */
#include "Scripts/Services/InternetConnectionService.h"

#include <cmath>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Network/Network.h"
#include "Engine/Network/WebRequest.h"
#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Tools {

Engine::Task<void> InternetConnectionService::OnRegistered(Brannock::Progresses&) {
    _cts = std::make_unique<Engine::CancellationTokenSource>();
    if (_urlToCheck.empty())
        Engine::Debug::Log("[InternetConnectionService] No address to check: the device counts as offline.");
    // Not awaited: the loop runs until cancelled, so awaiting it would hold up every later
    // service's start.
    Poll(_cts->Token()).Forget();
    co_return;
}

void InternetConnectionService::OnUnregistered() {
    // Without a start step there is no token source and nothing to stop.
    if (!_cts) return;
    _cts->Cancel();
    _cts->Dispose();
    _cts.reset();
}

void InternetConnectionService::ReadFields(const nlohmann::json& fields) {
    using Reading = Configs::ConfigReading;
    Reading::Read(fields, "_delay", _delay);
    Reading::Read(fields, "_urlToCheck", _urlToCheck);
    Reading::Read(fields, "_timeout", _timeout);
}

Engine::Task<void> InternetConnectionService::Poll(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (!Engine::Network::IsReachable() || _urlToCheck.empty())
            _isConnected = false;
        else
            co_await Check(token);
        try {
            // The wait begins after the check ends, so a 2 second request with a 5 second delay
            // gives about 7 seconds between checks.
            co_await Engine::Tasks::DelaySeconds(_delay, Engine::DelayType::DeltaTime, token);
        } catch (const Engine::OperationCanceledException&) {
            co_return;
        }
    }
}

Engine::Task<void> InternetConnectionService::Check(Engine::CancellationToken token) {
    Engine::WebRequestOutcome outcome;
    try {
        outcome = co_await Engine::WebRequest::Get(_urlToCheck, static_cast<int>(std::nearbyint(_timeout)), token);
    } catch (const Engine::OperationCanceledException&) {
        // A cancelled request says nothing about the connection, so the last result stays.
        co_return;
    }
    _isConnected = outcome.IsSuccess();
    if (!_isConnected) Engine::Debug::LogWarning("[InternetConnectionService] Error: " + outcome.error);
}

}  // namespace Geartide::Tools
