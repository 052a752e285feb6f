#pragma once

#include <memory>
#include <string>

#include "Engine/Async/Cancellation.h"
#include "Scripts/Services/Service.h"

namespace Geartide::Tools {

// Whether the device is online: a web GET of the check address every few seconds of game time, in
// the background from the start step on, for the whole run. Without reachability no request is
// sent. An empty address checks nothing and counts the device offline.
class InternetConnectionService : public Service {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void OnUnregistered() override;
    void ReadFields(const nlohmann::json& fields) override;

    // The last check's result; false until a check succeeded.
    bool IsConnected() const { return _isConnected; }

    float Delay() const { return _delay; }
    const std::string& UrlToCheck() const { return _urlToCheck; }
    float Timeout() const { return _timeout; }

private:
    Engine::Task<void> Poll(Engine::CancellationToken token);
    Engine::Task<void> Check(Engine::CancellationToken token);

    float _delay = 5;
    std::string _urlToCheck;
    float _timeout = 5;
    std::unique_ptr<Engine::CancellationTokenSource> _cts;
    bool _isConnected = false;
};

}  // namespace Geartide::Tools
