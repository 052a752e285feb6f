/*
 * Turns each client operation into one FtpRequest and its reply into a bool or a list of names.
 * The public method validates the path, builds the request from a Connection made for that call,
 * and passes it to a coroutine in the unnamed namespace that awaits the transfer, logs the outcome
 * and gives the answer. Listing, upload and download put the escaped path in the address, while
 * making a folder and deleting a file send a command with the unescaped path to the server's root.
 * Standard exceptions raised while the request is built are caught in the public method and
 * answered through the task.
 */
#include "Ftp.h"

#include <stdexcept>
#include <utility>

#include <curl/curl.h>

#include "Engine/Core/Debug.h"
#include "FtpTransfers.h"
#include "../LineReader.h"

namespace Vantor::Common::Networking {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Each segment percent-encoded, the slashes between them kept.
std::string EscapePath(std::string_view path) {
    std::string escaped;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // curl_easy_escape takes a length of 0 as "measure up to the terminator", so an empty
        // segment would bring in the rest of the path. "/a b/c" starts with such a segment, before
        // its first slash, and comes out as "/a%20b/c".
        if (!segment.empty()) {
            char* e = curl_easy_escape(nullptr, segment.data(), static_cast<int>(segment.size()));
            if (!e) throw std::bad_alloc();
            escaped += e;
            curl_free(e);
        }
        if (slash == std::string_view::npos) break;
        escaped += '/';
        start = slash + 1;
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    int length = 0;
    char* u = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
    if (!u) throw std::bad_alloc();
    std::string result(u, static_cast<std::size_t>(length));
    curl_free(u);
    return result;
}

}  // namespace

// What a request needs of the client, copied so that a request outlives the client that made it.
struct Ftp::Connection {
    std::string host;
    std::string root;        // scheme and server: the login folder
    std::string baseFolder;  // the host's folder below the login folder, unescaped, without slashes at its ends
    std::string userName;
    std::string password;
    FtpOptions options;

    // Fills in address, login and options only; the caller then sets the one field that picks the
    // operation: command, listNames, uploadFrom or downloadTo.
    detail::FtpRequest Request(std::string url) const {
        detail::FtpRequest r;
        r.url = std::move(url);
        r.userName = userName;
        r.password = password;
        r.options = options;
        return r;
    }
    // Only the path is escaped here; the host's own folder is expected in escaped form already,
    // which is why Connect unescapes it for commands.
    std::string Url(const std::string& validatedPath) const { return host + EscapePath(validatedPath); }
    // A path of ours as a command names it: from the login folder, where commands run.
    std::string CommandPath(const std::string& validatedPath) const {
        // substr(1) drops the slash a validated path starts with, so the name stays relative: with
        // baseFolder "base", "/logs/a.txt" becomes "base/logs/a.txt", and with none "logs/a.txt".
        // Nothing is percent-encoded, since FTP commands take names as they are.
        std::string relative = validatedPath.substr(1);
        return baseFolder.empty() ? relative : baseFolder + "/" + relative;
    }
};

Ftp::Ftp(std::string host, std::string userName, std::string password, FtpOptions options)
    : _password(std::move(password)), _userName(std::move(userName)), _options(std::move(options)) {
    if (host.empty()) throw std::invalid_argument("The FTP host is empty");
    if (!StartsWithNoCase(host, "ftp://") && !StartsWithNoCase(host, "ftps://")) {
        throw std::invalid_argument("The FTP host " + host + " is no ftp:// or ftps:// address");
    }
    if (host.back() == '/') host.pop_back();
    _host = std::move(host);
}

Ftp::Connection Ftp::Connect() const {
    Connection c;
    c.host = _host;
    // For scheme ftp, server h and folder base%20x, authority is 6 and slash is 7: root becomes
    // scheme and server with one slash after them, baseFolder "base x". Without a folder, slash is
    // npos, substr takes the whole host and baseFolder stays empty.
    const std::size_t authority = _host.find("://") + 3;
    const std::size_t slash = _host.find('/', authority);
    c.root = _host.substr(0, slash) + "/";
    if (slash != std::string::npos) {
        std::string base = Unescape(std::string_view(_host).substr(slash + 1));
        while (!base.empty() && base.back() == '/') base.pop_back();
        c.baseFolder = std::move(base);
    }
    c.userName = _userName;
    c.password = _password;
    c.options = _options;
    return c;
}

std::string Ftp::ValidatePath(std::string_view path, bool shouldEndWithSlash) {
    if (path.empty()) throw std::invalid_argument("An FTP path must not be empty");
    // The length 3 is given because the null character would otherwise end the set after "\r\n".
    if (path.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw std::invalid_argument("An FTP path must not hold a line break or a null character");
    }
    std::string valid(path);
    // The empty check above makes front() and back() valid. "logs" with shouldEndWithSlash gives
    // "/logs/", and "/" stays as it is.
    if (valid.front() != '/') valid.insert(valid.begin(), '/');
    if (shouldEndWithSlash && valid.back() != '/') valid += '/';
    return valid;
}

namespace {

// The reply, or a failed one carrying the error that kept the request from being made.
Engine::Task<detail::FtpReply> SendCaught(detail::FtpRequest request) {
    // The request, like the parameters of the coroutines below, is taken by value, because the
    // caller's frame may be gone when a suspended coroutine resumes.
    detail::FtpReply failed;
    try {
        co_return co_await detail::Send(std::move(request));
    } catch (const std::exception& e) {
        failed.message = e.what();
    }
    co_return failed;
}

// Awaits Send directly rather than through SendCaught, so an error that keeps the request from
// starting fails the task instead of reading as a missing folder.
Engine::Task<bool> FolderExists(detail::FtpRequest request, std::string path) {
    const detail::FtpReply reply = co_await detail::Send(std::move(request));
    if (reply.ok) co_return true;
    if (reply.code != 550) Engine::Debug::LogError("Error checking folder " + path + " on FTP: " + reply.message);
    co_return false;
}

Engine::Task<bool> MakeFolder(detail::FtpRequest request, std::string path) {
    const detail::FtpReply reply = co_await SendCaught(std::move(request));
    if (!reply.ok) {
        Engine::Debug::LogError("Error creating folder " + path + " on FTP: " + reply.message);
        co_return false;
    }
    Engine::Debug::Log("Folder " + path + " created successfully");
    co_return true;
}

Engine::Task<bool> Upload(detail::FtpRequest request, std::string from, std::string target) {
    const detail::FtpReply reply = co_await SendCaught(std::move(request));
    if (!reply.ok) {
        Engine::Debug::LogError("Error uploading file " + from + " to " + target + ": " + reply.message);
        co_return false;
    }
    Engine::Debug::Log("File " + from + " uploaded successfully to " + target);
    co_return true;
}

Engine::Task<std::vector<std::string>> List(detail::FtpRequest request) {
    const detail::FtpReply reply = co_await SendCaught(std::move(request));
    if (!reply.ok) {
        Engine::Debug::LogError("Error retrieving file list from FTP: " + reply.message);
        co_return std::vector<std::string>();
    }
    std::vector<std::string> names;
    // The whole body is already here, so one Feed and one End split it: "a\r\n\r\nb" gives "a", ""
    // and "b", the last one from End.
    Vantor::Common::detail::LineReader lines([&names](std::string_view line) { names.emplace_back(line); });
    lines.Feed(reply.body);
    lines.End();
    co_return names;
}

Engine::Task<bool> Delete(detail::FtpRequest request, std::string filePath) {
    const detail::FtpReply reply = co_await SendCaught(std::move(request));
    if (!reply.ok) {
        Engine::Debug::LogError("Error deleting file: " + filePath + ". Exception: " + reply.message);
        co_return false;
    }
    // commandReply is the server's answer to the DELE itself, not to the login before it.
    Engine::Debug::Log("File deleted successfully: " + filePath + ", Status: " + reply.commandReply);
    co_return true;
}

Engine::Task<bool> Download(detail::FtpRequest request, std::string remoteFilePath, std::string localFilePath,
                            std::string address) {
    const detail::FtpReply reply = co_await SendCaught(std::move(request));
    if (!reply.ok) {
        Engine::Debug::LogError("Error downloading file from " + remoteFilePath + " to " + localFilePath + ": " +
                                reply.message);
        co_return false;
    }
    Engine::Debug::Log("File downloaded successfully from " + address + " to " + localFilePath);
    co_return true;
}

}  // namespace

// Not a coroutine itself: a bad path is thrown here at once, and the catch turns it into a failed
// task, so the caller meets it on awaiting.
Engine::Task<bool> Ftp::IsFolderExist(std::string dirPath) const {
    try {
        const Connection c = Connect();
        const std::string path = ValidatePath(dirPath, true);
        detail::FtpRequest request = c.Request(c.Url(path));
        request.listNames = true;
        return FolderExists(std::move(request), path);
    } catch (...) {
        return Engine::Task<bool>::FromException(std::current_exception());
    }
}

Engine::Task<bool> Ftp::CreateFolderAsync(std::string dirPath) const {
    try {
        const Connection c = Connect();
        const std::string path = ValidatePath(dirPath, false);
        detail::FtpRequest request = c.Request(c.root);
        // One MKD names the whole path; no request is sent for folders above it that may be
        // missing.
        request.command = "MKD " + c.CommandPath(path);
        return MakeFolder(std::move(request), path);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Error creating folder " + dirPath + " on FTP: " + e.what());
        return Engine::Task<bool>::FromResult(false);
    }
}

Engine::Task<bool> Ftp::UploadFileAsync(std::string from, std::string to) const {
    // Holds the path as given until it validates, so the catch block can name a target at each
    // stage; then it becomes the full address.
    std::string target = to;
    try {
        const Connection c = Connect();
        const std::string path = ValidatePath(to, false);
        target = _host + path;
        detail::FtpRequest request = c.Request(c.Url(path));
        request.uploadFrom = from;
        return Upload(std::move(request), from, target);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Error uploading file " + from + " to " + target + ": " + e.what());
        return Engine::Task<bool>::FromResult(false);
    }
}

// An empty list can mean an empty folder or a failure; only the log tells them apart.
Engine::Task<std::vector<std::string>> Ftp::GetFileListAsync(std::string directoryPath) const {
    try {
        const Connection c = Connect();
        std::string path = ValidatePath(directoryPath, false);
        // The address of a folder ends in a slash; without it the last segment would name a file.
        if (path.back() != '/') path += '/';
        detail::FtpRequest request = c.Request(c.Url(path));
        request.listNames = true;
        return List(std::move(request));
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Error retrieving file list from FTP: ") + e.what());
        return Engine::Task<std::vector<std::string>>::FromResult({});
    }
}

Engine::Task<bool> Ftp::DeleteFileAsync(std::string filePath) const {
    try {
        const Connection c = Connect();
        const std::string path = ValidatePath(filePath, false);
        // The request goes to the root address because CommandPath already puts in the host's
        // folder. With "base" as that folder, "/old.txt" sends "DELE base/old.txt".
        detail::FtpRequest request = c.Request(c.root);
        request.command = "DELE " + c.CommandPath(path);
        return Delete(std::move(request), filePath);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Error deleting file: " + filePath + ". Exception: " + e.what());
        return Engine::Task<bool>::FromResult(false);
    }
}

Engine::Task<bool> Ftp::DownloadFileAsync(std::string remoteFilePath, std::string localFilePath) const {
    try {
        const Connection c = Connect();
        const std::string path = ValidatePath(remoteFilePath, false);
        detail::FtpRequest request = c.Request(c.Url(path));
        request.downloadTo = localFilePath;
        return Download(std::move(request), remoteFilePath, localFilePath, _host + path);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Error downloading file from " + remoteFilePath + " to " + localFilePath + ": " +
                                e.what());
        return Engine::Task<bool>::FromResult(false);
    }
}

}  // namespace Vantor::Common::Networking
