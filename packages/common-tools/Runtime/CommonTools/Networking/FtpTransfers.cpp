/*
 * Runs FTP requests with libcurl, each on a thread of its own, and brings the replies back as
 * tasks. Send finds the running host's Workers, which start a thread for Perform; Perform blocks
 * until the transfer ends and reports its failures in the reply. The thread then posts the reply
 * to the host, where Complete hands it to the waiting task. During a transfer curl's callbacks
 * share one Transfer on Perform's stack. When the host's run ends, Stop raises a flag that makes
 * running transfers abort, and joins their threads.
 */
#include "FtpTransfers.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <unistd.h>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/Run.h"
#include "Engine/Network/Network.h"

namespace Vantor::Common::Networking::detail {

namespace {

// Several workers may arrive here at the same time; call_once lets one run curl_global_init while
// the others wait for it to finish.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State for one request, passed to curl's callbacks as their user pointer, so it has to outlive
// curl_easy_perform. With a file set, data goes through it; otherwise received bytes gather in
// body.
struct Transfer {
    const FtpRequest* request = nullptr;
    const std::atomic<bool>* stop = nullptr;
    std::FILE* file = nullptr;
    std::string body;
    bool commandSent = false;
    std::string commandReply;
    std::string lastReply;
    std::string replyLine;  // a reply line still arriving
};

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t.file) return std::fwrite(data, 1, bytes, t.file);
    t.body.append(data, bytes);
    return bytes;
}

size_t OnRead(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t read = std::fread(data, 1, size * count, t.file);
    // fread can give 0 both at the end and on an error; without the ferror check a read error
    // would look like a finished upload.
    return std::ferror(t.file) ? CURL_READFUNC_ABORT : read;
}

// A non-zero return makes curl abort, which is how closing the game or losing the network ends a
// running transfer.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    return (t.stop->load() || !Engine::Network::IsReachable()) ? 1 : 0;
}

// Three digits and a space end an FTP reply: "230 Logged in" is final, while "230-Welcome"
// announces more lines. The size check comes first because it guards the indexing.
bool IsFinalReplyLine(const std::string& line) {
    return line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
           std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2])) &&
           line[3] == ' ';
}

// Follows the control connection: the reply that answers our command, and the last reply. What
// the client sends is only looked at for the command's name: the password is never kept.
int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    if (type == CURLINFO_HEADER_OUT && t.request->command) {
        const std::string_view sent(data, size);
        const std::string& command = *t.request->command;
        // From here on the next final reply line belongs to our command; replies to the login came
        // earlier and reach lastReply only.
        if (sent.substr(0, command.size()) == command) t.commandSent = true;
    } else if (type == CURLINFO_HEADER_IN) {
        // A reply can arrive in pieces, so characters gather in replyLine across calls until "\n"
        // closes the line.
        for (size_t i = 0; i < size; ++i) {
            const char c = data[i];
            if (c == '\n') {
                if (!t.replyLine.empty() && t.replyLine.back() == '\r') t.replyLine.pop_back();
                if (IsFinalReplyLine(t.replyLine)) {
                    t.lastReply = t.replyLine;
                    if (t.commandSent && t.commandReply.empty()) t.commandReply = t.replyLine;
                }
                t.replyLine.clear();
            } else {
                t.replyLine += c;
            }
        }
    }
    return 0;
}

std::string Describe(CURLcode code, const char* errorBuffer, const std::string& lastReply, long replyCode) {
    // lastReply holds only final lines, which have at least four characters, so substr(4) is
    // valid: "550 No such file" with code 550 ends the message in "(550) No such file".
    if (replyCode >= 400 && !lastReply.empty()) return "The remote server returned an error: (" + std::to_string(replyCode) + ") " + lastReply.substr(4);
    std::string text = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    return text;
}

// Removes a file when it goes out of scope, unless kept.
struct TemporaryFile {
    std::filesystem::path path;
    bool keep = false;
    // Takes effect on each early return of Perform once the name is set. Errors are ignored, as
    // the file may never have been created.
    ~TemporaryFile() {
        if (keep || path.empty()) return;
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

// The process id keeps several running programs apart and the counter several downloads in one:
// "a.zip" may become "a.zip.part-4242-1". The name stays in the target's folder, so the final
// rename needs no copy between file systems.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path name = target;
    name += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    return name;
}

}  // namespace

FtpReply Perform(const FtpRequest& request, const std::atomic<bool>& stop) {
    GlobalInit();
    FtpReply reply;
    if (!Engine::Network::IsReachable()) {
        reply.message = "Cannot connect to the server: the device is offline";
        return reply;
    }

    Transfer t;
    t.request = &request;
    t.stop = &stop;
    TemporaryFile partial;
    if (!request.uploadFrom.empty()) {
        t.file = std::fopen(request.uploadFrom.c_str(), "rb");
        if (!t.file) {
            reply.message = "Could not find file '" + request.uploadFrom + "'";
            return reply;
        }
    } else if (!request.downloadTo.empty()) {
        // The file is written beside its place and moved there whole: a failed download leaves
        // what was there before.
        partial.path = TemporaryNameFor(request.downloadTo);
        t.file = std::fopen(partial.path.c_str(), "wb");
        if (!t.file) {
            reply.message = "Could not write the file '" + request.downloadTo + "'";
            return reply;
        }
    }

    CURL* easy = curl_easy_init();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* commands = nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(easy, CURLOPT_USERNAME, request.userName.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, request.password.c_str());
    curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(request.options.allowPlainFtp ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.options.caCertificatesFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.options.caCertificatesFile.c_str());
    // Keeps curl from using signals for its timeouts, which do not go together with transfers on
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The platform's own limits: 100 s for the server to answer, a transfer that moves nothing
    // for 300 s ends.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 100L);
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, 100L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 300L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    // OnDebug is called only in verbose mode, just as OnProgress needs NOPROGRESS at 0.
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &OnDebug);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, &t);
    if (request.command) {
        commands = curl_slist_append(commands, request.command->c_str());
        // Quoted commands run after the login and before any transfer; NOBODY then leaves the
        // transfer out.
        curl_easy_setopt(easy, CURLOPT_QUOTE, commands);
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.listNames) {
        curl_easy_setopt(easy, CURLOPT_DIRLISTONLY, 1L);
    } else if (!request.uploadFrom.empty()) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(request.uploadFrom, ec);
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &OnRead);
        curl_easy_setopt(easy, CURLOPT_READDATA, &t);
        if (!ec) curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    }

    const CURLcode code = curl_easy_perform(easy);
    long replyCode = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &replyCode);
    curl_easy_cleanup(easy);
    curl_slist_free_all(commands);
    bool fileOk = true;
    // Closing flushes what is still buffered, so a full disk may show only here. It also has to
    // come before the rename.
    if (t.file) fileOk = std::fclose(t.file) == 0;

    reply.code = static_cast<int>(replyCode);
    reply.commandReply = t.commandReply;
    reply.body = std::move(t.body);
    if (code != CURLE_OK) {
        // stop is asked first, because curl itself would only say that a callback aborted.
        reply.message = stop.load() ? std::string("The request was cut short: the game is closing")
                                    : Describe(code, errorBuffer, t.lastReply, replyCode);
        return reply;
    }
    if (!fileOk) {
        reply.message = "Could not write the file '" + request.downloadTo + "'";
        return reply;
    }
    if (!partial.path.empty()) {
        std::error_code ec;
        std::filesystem::rename(partial.path, request.downloadTo, ec);
        if (ec) {
            reply.message = "Could not write the file '" + request.downloadTo + "': " + ec.message();
            return reply;
        }
        partial.keep = true;
    }
    reply.ok = true;
    return reply;
}

namespace {

// The running host's workers and the tasks waiting for them.
class Workers {
public:
    explicit Workers(Engine::IRun& host) : _host(host) {}
    ~Workers() { Stop(); }

    // self has to point to this same object: the posted callback holds it weakly and does nothing
    // if the workers are gone. _pending and _threads are used without the mutex, so Send, Complete
    // and Stop have to run on one thread.
    Engine::Task<FtpReply> Send(FtpRequest request, const std::shared_ptr<Workers>& self) {
        if (_stopping) throw std::logic_error("The FTP client cannot start a request while the game closes");
        Reap();
        const int id = ++_nextId;
        Engine::TaskCompletionSource<FtpReply> source;
        // Registered before the thread starts, so that even the fastest reply finds its entry.
        _pending.emplace(id, source);
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::weak_ptr<Workers> weak = self;
        _threads.push_back({std::thread([this, id, weak, done, request = std::move(request)] {
                                FtpReply reply = Perform(request, _stopping);
                                {
                                    // Checking and posting under one lock means that once Stop has
                                    // set the flag, no further reply is posted to the host.
                                    std::lock_guard lock(_mutex);
                                    if (!_stopping) {
                                        _host.Post([weak, id, reply = std::move(reply)] {
                                            if (auto workers = weak.lock()) workers->Complete(id, reply);
                                        });
                                    }
                                }
                                *done = true;
                            }),
                            done});
        return source.Task();
    }

    // Can be called again: a later call finds no threads left. The lock is released before
    // joining, since a worker needs it to finish and both would otherwise wait forever. Pending
    // entries are dropped without a result being set here.
    void Stop() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        for (Worker& w : _threads) {
            if (w.thread.joinable()) w.thread.join();
        }
        _threads.clear();
        _pending.clear();
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void Complete(int id, const FtpReply& reply) {
        auto it = _pending.find(id);
        if (it == _pending.end()) return;
        Engine::TaskCompletionSource<FtpReply> source = it->second;
        // Taken out before the result is set, so code resumed by it that sends again finds the map
        // in order.
        _pending.erase(it);
        source.TrySetResult(reply);
    }

    // Joins the threads that are done.
    void Reap() {
        for (auto it = _threads.begin(); it != _threads.end();) {
            // done is set as the thread's last step, so this join hardly waits. Finished threads
            // stay in the list until the next Send or Stop.
            if (*it->done) {
                it->thread.join();
                it = _threads.erase(it);
            } else {
                ++it;
            }
        }
    }

    Engine::IRun& _host;
    std::mutex _mutex;
    std::atomic<bool> _stopping{false};
    int _nextId = 0;
    std::map<int, Engine::TaskCompletionSource<FtpReply>> _pending;
    std::list<Worker> _threads;
};

// Made with the host's first request; stopped as the host's run ends, while it still exists.
struct HostWorkers {
    HostWorkers() : workers(std::make_shared<Workers>(Engine::IRun::Require())) {
        std::weak_ptr<Workers> weak = workers;
        exit = Engine::Tasks::ApplicationExitToken().Register([weak] {
            if (auto w = weak.lock()) w->Stop();
        });
    }
    ~HostWorkers() {
        exit.Dispose();
        workers->Stop();
    }

    std::shared_ptr<Workers> workers;
    Engine::CancellationTokenRegistration exit;
};

Engine::HostLocal<HostWorkers> s_workers;

}  // namespace

Engine::Task<FtpReply> Send(FtpRequest request) {
    // Throws to the caller at once instead of returning a failed task; SendCaught in the client
    // turns that into a failed reply.
    if (!Engine::IRun::Current()) throw std::logic_error("The FTP client needs a running host");
    const std::shared_ptr<Workers> workers = s_workers.Get().workers;
    return workers->Send(std::move(request), workers);
}

}  // namespace Vantor::Common::Networking::detail
