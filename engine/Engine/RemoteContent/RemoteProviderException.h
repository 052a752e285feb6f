#pragma once

#include <string>

#include "Engine/RemoteContent/OperationException.h"

namespace Engine::RemoteContent {

// What a web request of a download ended with.
struct WebRequestResult {
    enum class Outcome {
        Success = 0,
        ConnectionError = 1,      // no answer: offline, refused, reset, aborted
        ProtocolError = 2,        // the server answered with an error status
        DataProcessingError = 3,  // the answer arrived but is not what the catalog describes
    };

    Outcome Result = Outcome::Success;
    long ResponseCode = 0;  // the HTTP status; 0 when no answer came
    std::string Error;
    std::string Url;

    std::string ToString() const;
};

// A bundle could not be fetched from the remote content server.
class RemoteProviderException : public OperationException {
public:
    RemoteProviderException(const std::string& message, WebRequestResult result)
        : OperationException(message), _result(std::move(result)) {}

    const WebRequestResult& GetWebRequestResult() const { return _result; }
    long ResponseCode() const { return _result.ResponseCode; }

private:
    WebRequestResult _result;
};

}  // namespace Engine::RemoteContent
