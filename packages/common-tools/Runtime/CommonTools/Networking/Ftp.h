#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Async/Task.h"
#include "FtpOptions.h"

namespace Vantor::Common::Networking {

// A small client for one FTP server: whether a folder exists, making folders, listing, uploading,
// downloading and deleting files. Each operation is one request on a worker thread whose task
// completes on the main thread; the operations share nothing and may run at once. Failures are
// logged as errors and answered with false or an empty list; success is logged as information.
//
// The connection is explicit TLS with the certificate checked unless the options allow plain FTP
// (FtpOptions). Remote paths are relative to the host's folder: a missing leading "/" is added,
// each segment is escaped for the address, and a path with a line break or a null character is
// refused (it could smuggle a command of its own to the server).
class Ftp {
public:
    // host: "ftp://" (explicit TLS) or "ftps://" (implicit TLS), a server name and an optional
    // folder, e.g. "ftp://files.example.com/base"; one trailing slash is dropped. Throws
    // std::invalid_argument for an empty host or another scheme.
    Ftp(std::string host, std::string userName, std::string password, FtpOptions options = {});

    // Whether the server lists the folder. A folder it reports missing (550) answers false without
    // a log entry; any other failure (no server, refused login) answers false with an error entry,
    // since the folder's existence is unknown then. A path that cannot be sent (empty, a line
    // break) fails the task with std::invalid_argument.
    Engine::Task<bool> IsFolderExist(std::string dirPath) const;
    Engine::Task<bool> CreateFolderAsync(std::string dirPath) const;
    Engine::Task<bool> UploadFileAsync(std::string from, std::string to) const;
    // The names the server lists (NLST), in its order and as it wrote them, empty lines included.
    Engine::Task<std::vector<std::string>> GetFileListAsync(std::string directoryPath) const;
    Engine::Task<bool> DeleteFileAsync(std::string filePath) const;
    // The local file is replaced only by a complete download.
    Engine::Task<bool> DownloadFileAsync(std::string remoteFilePath, std::string localFilePath) const;

    // "/" in front unless there; with shouldEndWithSlash "/" at the end unless there. Throws
    // std::invalid_argument for an empty path or one with "\r", "\n" or a null character.
    static std::string ValidatePath(std::string_view path, bool shouldEndWithSlash);

private:
    struct Connection;
    Connection Connect() const;

    std::string _host;
    std::string _password;
    std::string _userName;
    FtpOptions _options;
};

}  // namespace Vantor::Common::Networking
