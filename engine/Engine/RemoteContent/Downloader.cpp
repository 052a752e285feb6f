/*
 * Runs bundle downloads through one curl multi handle driven by a single worker thread. Start
 * queues a job under the mutex and wakes the worker; Run opens the temporary file, adds an easy
 * handle and lets the callbacks write and count the bytes. When curl reports the end, Run picks
 * the error, or checks the bundle and renames it into place. The job's main-thread fields are
 * written only inside functions posted to the host, so they need no lock.
 */
#include "Engine/RemoteContent/Downloader.h"

#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include <curl/curl.h>

#include "Engine/Core/Run.h"
#include "Engine/Network/Network.h"
#include "Engine/RemoteContent/Bundle.h"
#include "Engine/RemoteContent/RemoteProviderException.h"

namespace Engine::RemoteContent::detail {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The worker's state for one job. curl keeps raw pointers to this object and to errorBuffer, so it
// lives behind a unique_ptr and must stay in place until its easy handle is cleaned up.
struct Transfer {
    std::shared_ptr<DownloadJob> job;
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    IRun* host = nullptr;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Keeps at most one progress update per job waiting at the host: while the flag is set, later
// chunks only raise received. If 50 chunks arrive before the main loop runs, one posted function
// reads their total.
void PostProgress(Transfer& t) {
    if (t.job->progressPosted.exchange(true)) return;
    std::shared_ptr<DownloadJob> job = t.job;
    t.host->Post([job] {
        // Cleared before received is read, so bytes that arrive after the read post a new update
        // rather than going unreported.
        job->progressPosted = false;
        job->downloadedBytes = job->received.load();
    });
}

// A return value other than the byte count makes curl end the transfer with a write error. The
// size is checked before writing: with 1000 bytes expected and 900 received, a chunk of 200 would
// reach 1100, so none of it is written and tooLarge tells Run the cause.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t.job->cancel) return 0;
    if (t.job->received.load() + static_cast<int64_t>(bytes) > t.job->expectedSize) {
        t.tooLarge = true;
        return 0;
    }
    if (bytes > 0 && std::fwrite(data, 1, bytes, t.file) != bytes) return 0;
    t.job->received += static_cast<int64_t>(bytes);
    PostProgress(t);
    return bytes;
}

// A non-zero answer makes curl abort with CURLE_ABORTED_BY_CALLBACK. curl also calls this while no
// data flows, so a silent server does not hold up a cancel.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    return (t.job->cancel || !Network::IsReachable()) ? 1 : 0;
}

std::exception_ptr Failure(const DownloadJob& job, WebRequestResult::Outcome outcome, long code, std::string error) {
    WebRequestResult result{outcome, code, std::move(error), job.url};
    return std::make_exception_ptr(RemoteProviderException(
        "Unable to download the bundle '" + job.bundleName + "' from " + job.url + ": " + result.ToString(), result));
}

void RemoveFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

// Job and handler are captured by value, because the Transfer may be gone when the host runs this.
// The error is stored before finished is set and before the handler looks at the job.
void PostResult(IRun& host, const std::shared_ptr<DownloadJob>& job, std::exception_ptr error,
                std::function<void(const std::shared_ptr<DownloadJob>&)> onFinished) {
    host.Post([job, error, onFinished = std::move(onFinished)] {
        job->downloadedBytes = job->received.load();
        job->error = error;
        job->finished = true;
        if (onFinished) onFinished(job);
    });
}

}  // namespace

Downloader::Downloader(IRun& host, FinishedHandler onFinished) : _host(host), _onFinished(std::move(onFinished)) {
    GlobalInit();
    _multi = curl_multi_init();
    // Started last, because Run reads _multi as soon as it begins.
    _thread = std::thread([this] { Run(); });
}

Downloader::~Downloader() { Stop(); }

void Downloader::Start(const std::shared_ptr<DownloadJob>& job) {
    {
        std::lock_guard lock(_mutex);
        _incoming.push_back(job);
    }
    Wake();
}

void Downloader::Cancel(const std::shared_ptr<DownloadJob>& job) {
    job->cancel = true;
    Wake();
}

// curl_multi_wakeup may be called from another thread. A wake sent while the worker is busy makes
// its next poll return at once, so a job queued just then does not wait out the timeout.
void Downloader::Wake() {
    if (_multi) curl_multi_wakeup(static_cast<CURLM*>(_multi));
}

// The join comes before the cleanup because Run uses the multi handle to its end. A second call
// finds the thread not joinable and returns; the null _multi turns later wakes into no-ops.
void Downloader::Stop() {
    if (!_thread.joinable()) return;
    _stop = true;
    Wake();
    _thread.join();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
    _multi = nullptr;
}

void Downloader::Run() {
    CURLM* multi = static_cast<CURLM*>(_multi);
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    auto onFinished = _onFinished;

    // Closes the file and reports the result; the curl handle is left to drop, so jobs that fail
    // before they have one can end here too.
    auto finish = [&](Transfer& t, std::exception_ptr error) {
        if (t.file) {
            std::fclose(t.file);
            t.file = nullptr;
        }
        if (t.job->cancel) {
            RemoveFile(t.job->tempPath);
            return;
        }
        if (error) RemoveFile(t.job->tempPath);
        PostResult(_host, t.job, error, onFinished);
    };

    // The easy handle leaves the multi handle before it is freed, and the Transfer goes last
    // because curl points into it. References to that Transfer are dead afterwards.
    auto drop = [&](CURL* easy) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        active.erase(easy);
    };

    while (!_stop) {
        std::vector<std::shared_ptr<DownloadJob>> incoming;
        {
            std::lock_guard lock(_mutex);
            incoming.swap(_incoming);
        }
        for (auto& job : incoming) {
            if (job->cancel) continue;
            auto t = std::make_unique<Transfer>();
            t->job = job;
            t->host = &_host;
            if (!Network::IsReachable()) {
                finish(*t, Failure(*job, WebRequestResult::Outcome::ConnectionError, 0,
                                   "Cannot connect to destination host: the device is offline"));
                continue;
            }
            std::error_code ec;
            std::filesystem::create_directories(job->tempPath.parent_path(), ec);
            t->file = std::fopen(job->tempPath.c_str(), "wb");
            if (!t->file) {
                finish(*t, Failure(*job, WebRequestResult::Outcome::DataProcessingError, 0,
                                   "the cache file " + job->tempPath.string() + " cannot be written"));
                continue;
            }
            CURL* easy = curl_easy_init();
            t->easy = easy;
            curl_easy_setopt(easy, CURLOPT_URL, job->url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
            // A server that stops sending or trickles, before its answer or within the body, ends
            // the transfer; one that keeps sending (headers without end, say) meets the deadline.
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(job->minimumBytesPerSecond));
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(job->stallSeconds));
            if (job->deadlineSeconds > 0)
                curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(job->deadlineSeconds * 1000));
            // Makes an answer of 400 or above a transfer error, so its error page is not taken for
            // bundle data.
            curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnWrite);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());
            curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
            curl_multi_add_handle(multi, easy);
            active.emplace(easy, std::move(t));
        }

        int running = 0;
        curl_multi_perform(multi, &running);

        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            auto it = active.find(easy);
            if (it == active.end()) continue;
            Transfer& t = *it->second;
            DownloadJob& job = *t.job;
            CURLcode result = msg->data.result;
            long code = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
            // Closing flushes the buffered bytes, which must be in the file before Bundle::Read
            // looks at it.
            if (t.file) {
                std::fclose(t.file);
                t.file = nullptr;
            }
            std::exception_ptr error;
            // The first matching case names the cause, so the specific ones come before the
            // general curl code. A redirect whose body exceeds the expected size, say, is still
            // reported as a redirect.
            if (job.cancel) {
                // finish() only cleans up
            } else if (code >= 300 && code < 400) {
                char* location = nullptr;
                curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
                error = Failure(job, WebRequestResult::Outcome::ProtocolError, code,
                                "the server redirects" + (location ? " to " + std::string(location) : std::string()) +
                                    "; redirects are not followed");
            } else if (t.tooLarge) {
                error = Failure(job, WebRequestResult::Outcome::DataProcessingError, code,
                                "more than the " + std::to_string(job.expectedSize) + " bytes the catalog declares");
            } else if (result == CURLE_HTTP_RETURNED_ERROR || code >= 400) {
                error = Failure(job, WebRequestResult::Outcome::ProtocolError, code, t.errorBuffer);
            } else if (result == CURLE_OPERATION_TIMEDOUT) {
                curl_off_t elapsed = 0;  // microseconds
                curl_easy_getinfo(easy, CURLINFO_TOTAL_TIME_T, &elapsed);
                // curl gives the same code for a stall and for the deadline, so the elapsed time
                // decides, with 0.1 s of tolerance. With a deadline of 60 s, an end at 59.95 s
                // counts as the deadline and one at 35 s as a stall.
                const bool deadline = job.deadlineSeconds > 0 && elapsed >= job.deadlineSeconds * 1000000 - 100000;
                error = Failure(job, WebRequestResult::Outcome::ConnectionError, code,
                                deadline ? "timed out: not done within the deadline of " +
                                               std::to_string(job.deadlineSeconds) + " s for " +
                                               std::to_string(job.expectedSize) + " bytes"
                                         : "timed out: less than " + std::to_string(job.minimumBytesPerSecond) +
                                               " bytes a second arrived over " + std::to_string(job.stallSeconds) +
                                               " s");
            } else if (result == CURLE_ABORTED_BY_CALLBACK) {
                // The callback aborts for a cancel or a lost network, and a cancel was handled in
                // the first case.
                error = Failure(job, WebRequestResult::Outcome::ConnectionError, code,
                                "Cannot connect to destination host: the device is offline");
            } else if (result != CURLE_OK) {
                std::string text = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result);
                error = Failure(job, WebRequestResult::Outcome::ConnectionError, code, text);
            } else if (job.received.load() != job.expectedSize) {
                error = Failure(job, WebRequestResult::Outcome::DataProcessingError, code,
                                "received " + std::to_string(job.received.load()) + " bytes, the catalog declares " +
                                    std::to_string(job.expectedSize));
            } else {
                try {
                    // Read for its checks alone: it throws for a bad file, and the rename is
                    // reached only when it returns.
                    Bundle::Read(job.tempPath, job.bundleName, job.expectedSize);
                    std::error_code ec;
                    std::filesystem::rename(job.tempPath, job.finalPath, ec);
                    if (ec)
                        error = Failure(job, WebRequestResult::Outcome::DataProcessingError, code,
                                        "the bundle cannot be stored in the cache: " + ec.message());
                } catch (const std::exception& e) {
                    error = Failure(job, WebRequestResult::Outcome::DataProcessingError, code,
                                    std::string("not a valid bundle: ") + e.what());
                }
            }
            finish(t, error);
            drop(easy);
        }

        // Cancelled transfers stop now rather than at their next callback; going offline ends the others.
        std::vector<CURL*> ended;
        for (auto& [easy, t] : active) {
            if (t->job->cancel) {
                finish(*t, nullptr);
                ended.push_back(easy);
            } else if (!Network::IsReachable()) {
                finish(*t, Failure(*t->job, WebRequestResult::Outcome::ConnectionError, 0,
                                   "Cannot connect to destination host: the device is offline"));
                ended.push_back(easy);
            }
        }
        // Dropped after the loop, since erasing from active inside it would invalidate the
        // iterator.
        for (CURL* easy : ended) drop(easy);

        // Returns early on socket activity or a wake; otherwise the 50 ms bound how long the loop
        // waits before it looks at the network state again.
        curl_multi_poll(multi, nullptr, 0, 50, nullptr);
    }

    // Transfers cut off by Stop leave no temporary file and post no result. Their handles must
    // leave the multi handle before Stop cleans it up.
    for (auto& [easy, t] : active) {
        if (t->file) std::fclose(t->file);
        RemoveFile(t->job->tempPath);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    active.clear();
}

}  // namespace Engine::RemoteContent::detail
