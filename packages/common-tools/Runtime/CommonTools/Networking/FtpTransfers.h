#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "FtpOptions.h"

namespace Vantor::Common::Networking::detail {

// One request to an FTP server, as a worker performs it.
struct FtpRequest {
    std::string url;                     // escaped; a folder's ends in "/"
    std::optional<std::string> command;  // sent in the login folder before the transfer (MKD, DELE)
    bool listNames = false;              // NLST of the url's folder
    std::string uploadFrom;              // a local file to store at the url
    std::string downloadTo;              // a local file to retrieve the url into
    std::string userName;
    std::string password;
    FtpOptions options;
};

struct FtpReply {
    bool ok = false;
    int code = 0;              // the server's last reply code; 0 when none came
    std::string message;       // why the request failed
    std::string commandReply;  // the server's reply line to the command
    std::string body;          // a listing
};

// Does the request (blocking); stops early, failed, once stop is set.
FtpReply Perform(const FtpRequest& request, const std::atomic<bool>& stop);

// Runs requests on worker threads of the running host, one thread each, and completes each task on
// the main thread. When the host stops, the transfers are cut short and the threads joined; their
// tasks then never complete. Main thread; throws std::logic_error without a running host.
Engine::Task<FtpReply> Send(FtpRequest request);

}  // namespace Vantor::Common::Networking::detail
