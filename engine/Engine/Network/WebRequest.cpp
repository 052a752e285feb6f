/*
 * Runs web GETs on one worker thread that drives a curl multi handle. Get, on the main thread,
 * wraps the request in a shared Job and queues it under a mutex. The worker gives the job a curl
 * handle, drives the transfer and turns its end into an outcome, which it posts back to the host
 * so that the awaiting task completes on the main thread. Cancellation goes the other way, through
 * the job's atomic flag, which the worker checks between steps and during transfers.
 */
#include "Engine/Network/WebRequest.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "Engine/Core/HostLocal.h"
#include "Engine/Core/Run.h"
#include "Engine/Network/Network.h"

namespace Engine {
namespace {

constexpr const char* OfflineText = "Cannot connect to destination host: the device is offline";

// One request, shared by the main thread, the worker and the posted result. Curl holds raw
// pointers to the job and its errorBuffer, so the worker's map must keep the job alive until the
// handle is cleaned up. The url and timeout are set before the job is queued and not changed
// afterwards.
struct Job {
    std::string url;
    int timeoutSeconds = 0;
    std::atomic<bool> cancel{false};
    TaskCompletionSource<WebRequestOutcome> source;  // main thread only
    CancellationTokenRegistration registration;      // main thread only
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Claims the whole chunk as consumed; a smaller number would make curl fail the transfer with a
// write error.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// Runs on the worker thread inside curl. A non-zero return makes curl abort the transfer with
// CURLE_ABORTED_BY_CALLBACK.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& job = *static_cast<Job*>(user);
    return (job.cancel || !Network::IsReachable()) ? 1 : 0;
}

// Needs the easy handle still open, as the status is read from it. A 404 arrives as
// CURLE_HTTP_RETURNED_ERROR and becomes ProtocolError with "HTTP/1.1 404"; the later branches keep
// the default result, ConnectionError.
WebRequestOutcome OutcomeOf(CURL* easy, CURLcode code, const Job& job) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    WebRequestOutcome outcome;
    outcome.responseCode = status;
    if (code == CURLE_OK && status < 400) {
        outcome.result = WebRequestOutcome::Result::Success;
    } else if (code == CURLE_HTTP_RETURNED_ERROR || status >= 400) {
        outcome.result = WebRequestOutcome::Result::ProtocolError;
        outcome.error = "HTTP/1.1 " + std::to_string(status);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        outcome.error = "Request timeout";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        // The callback also aborts for cancelled jobs, but Run doesn't post their outcomes, so an
        // abort that is reported means offline.
        outcome.error = OfflineText;
    } else {
        outcome.error = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(code);
    }
    return outcome;
}

// One worker thread per host with a curl multi handle; cancelled or offline transfers end within
// a poll (50 ms). Results are posted to the main thread; nothing is posted once the host ends.
class Worker {
public:
    // The multi handle must exist before the thread starts, because Run uses it at once. Curl's
    // global setup happens once per process, however many workers follow.
    Worker() : _host(IRun::Current()) {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        _multi = curl_multi_init();
        _thread = std::thread([this] { Run(); });
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    // The order matters: the flag is set before the wake-up so that the loop sees it, and the
    // thread is joined before the multi handle it uses is freed.
    ~Worker() {
        _stop = true;
        curl_multi_wakeup(_multi);
        _thread.join();
        curl_multi_cleanup(_multi);
    }

    bool HasHost() const { return _host != nullptr; }

    void Start(std::shared_ptr<Job> job) {
        {
            std::lock_guard lock(_mutex);
            _incoming.push_back(std::move(job));
        }
        curl_multi_wakeup(_multi);
    }

private:
    // Called on the worker thread. The closure holds the job, so its source outlives the worker's
    // own reference. TrySetResult does nothing when a cancellation has already completed the task.
    void Post(const std::shared_ptr<Job>& job, WebRequestOutcome outcome) {
        if (_stop) return;
        _host->Post([job, outcome = std::move(outcome)]() mutable {
            job->registration.Dispose();
            job->source.TrySetResult(std::move(outcome));
        });
    }

    // Each round takes in new jobs, lets curl progress, reports finished transfers, drops
    // cancelled or offline ones, then waits. Easy handles are touched only on this thread.
    void Run() {
        std::map<CURL*, std::shared_ptr<Job>> active;
        auto drop = [&](CURL* easy) {
            curl_multi_remove_handle(_multi, easy);
            curl_easy_cleanup(easy);
            active.erase(easy);
        };
        while (!_stop) {
            std::vector<std::shared_ptr<Job>> incoming;
            {
                // Swapping the list out keeps the lock short, so Start doesn't wait on curl work.
                std::lock_guard lock(_mutex);
                incoming.swap(_incoming);
            }
            for (auto& job : incoming) {
                if (job->cancel) continue;
                CURL* easy = curl_easy_init();
                curl_easy_setopt(easy, CURLOPT_URL, job->url.c_str());
                curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
                curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
                curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
                curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
                curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
                curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
                curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
                // Keeps curl from using signals for time-outs, which don't suit a process with
                // several threads.
                curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
                if (job->timeoutSeconds > 0)
                    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(job->timeoutSeconds));
                // Turns a status of 400 or more into an error code instead of a successful
                // transfer.
                curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
                curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorBuffer);
                curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
                curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
                curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
                curl_easy_setopt(easy, CURLOPT_XFERINFODATA, job.get());
                curl_multi_add_handle(_multi, easy);
                active.emplace(easy, job);
            }

            int running = 0;
            curl_multi_perform(_multi, &running);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(_multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = active.find(msg->easy_handle);
                if (it == active.end()) continue;
                // The copy keeps the job alive past drop, which erases the map's reference. The
                // outcome is taken first because drop frees the handle it is read from.
                std::shared_ptr<Job> job = it->second;
                if (!job->cancel) Post(job, OutcomeOf(msg->easy_handle, msg->data.result, *job));
                drop(msg->easy_handle);
            }

            // Handles are gathered first, since drop erases from the map and would invalidate the
            // loop's iterator.
            std::vector<CURL*> ended;
            for (auto& [easy, job] : active) {
                if (job->cancel) {
                    ended.push_back(easy);
                } else if (!Network::IsReachable()) {
                    Post(job, {WebRequestOutcome::Result::ConnectionError, 0, OfflineText});
                    ended.push_back(easy);
                }
            }
            for (CURL* easy : ended) drop(easy);
            // Sleeps until there is socket activity, a wake-up from Start or the destructor, or 50
            // ms have passed; the limit is what gets cancel flags and reachability checked on an
            // idle connection.
            curl_multi_poll(_multi, nullptr, 0, 50, nullptr);
        }
        // Transfers still open at the stop are closed without an outcome; the handles must leave
        // the multi handle before the destructor cleans it up.
        for (auto& [easy, job] : active) {
            curl_multi_remove_handle(_multi, easy);
            curl_easy_cleanup(easy);
        }
    }

    IRun* _host;
    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Job>> _incoming;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

HostLocal<Worker> s_worker;

}  // namespace

// A cancelled token is checked before reachability, so it gives a cancelled task even when
// offline. Cancelling later completes the task from the callback straight away, while the worker
// drops the transfer when it next sees the flag.
Task<WebRequestOutcome> WebRequest::Get(std::string url, int timeoutSeconds, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<WebRequestOutcome>::FromCanceled();
    if (!Network::IsReachable())
        return Task<WebRequestOutcome>::FromResult({WebRequestOutcome::Result::ConnectionError, 0, OfflineText});
    Worker& worker = s_worker.Get();
    if (!worker.HasHost()) throw std::logic_error("WebRequest::Get needs a running host");
    auto job = std::make_shared<Job>();
    job->url = std::move(url);
    job->timeoutSeconds = timeoutSeconds;
    // The token's registration holds the job weakly: a job the worker has dropped is not kept alive.
    job->registration = token.Register([weak = std::weak_ptr<Job>(job)] {
        if (auto cancelled = weak.lock()) {
            cancelled->cancel = true;
            cancelled->source.TrySetException(std::make_exception_ptr(OperationCanceledException()));
        }
    });
    worker.Start(job);
    return job->source.Task();
}

}  // namespace Engine
