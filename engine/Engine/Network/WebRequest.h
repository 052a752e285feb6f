#pragma once

#include <string>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"

namespace Engine {

// How a web request ended.
struct WebRequestOutcome {
    enum class Result {
        Success,
        ConnectionError,  // no answer: the host unreachable, a failed handshake or certificate, a time-out
        ProtocolError,    // an answer with an error status
    };
    Result result = Result::ConnectionError;
    long responseCode = 0;
    // Empty on success.
    std::string error;

    bool IsSuccess() const { return result == Result::Success; }
};

// Web GETs with libcurl on a worker thread of the running host; the outcome reaches the awaiter on
// the main thread. https peers and host names are verified against the system's certificates;
// only http and https are fetched, and redirects are followed (a few, within those schemes). The
// answer's body is not kept. Main thread.
class WebRequest {
public:
    WebRequest() = delete;

    // timeoutSeconds bounds the whole request (0: no bound). A cancelled token ends the wait at once
    // with OperationCanceledException and stops the transfer. A device without reachability fails at
    // once with a connection error.
    static Task<WebRequestOutcome> Get(std::string url, int timeoutSeconds, CancellationToken token = {});
};

}  // namespace Engine
