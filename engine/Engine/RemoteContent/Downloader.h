#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/RemoteContent/DownloadJob.h"

namespace Engine {
class IRun;
}

namespace Engine::RemoteContent::detail {

// Fetches bundle files with libcurl on one worker thread. Bytes go to a temporary file next to the
// cache file; a complete download is checked against the catalog's size and the bundle format
// before it is renamed into place, so the cache never holds a partial or corrupt bundle. Progress
// and results reach the main thread through Host::Post. https peers are verified; redirects are
// reported, not followed; a transfer slower than the job's minimum rate over its stall time, or
// not done by its deadline, ends.
class Downloader {
public:
    using FinishedHandler = std::function<void(const std::shared_ptr<DownloadJob>&)>;

    // onFinished runs on the main thread after a job's result has been stored in it.
    Downloader(IRun& host, FinishedHandler onFinished);
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;
    ~Downloader();

    // Main thread. The job's fixed fields must be set.
    void Start(const std::shared_ptr<DownloadJob>& job);
    // Main thread: stops the transfer soon; nothing is posted for a cancelled job.
    void Cancel(const std::shared_ptr<DownloadJob>& job);
    // Cancels every transfer and joins the worker. Idempotent.
    void Stop();

private:
    void Run();
    void Wake();

    IRun& _host;
    FinishedHandler _onFinished;
    std::mutex _mutex;
    std::vector<std::shared_ptr<DownloadJob>> _incoming;
    std::atomic<bool> _stop{false};
    void* _multi = nullptr;  // the curl multi handle
    std::thread _thread;
};

}  // namespace Engine::RemoteContent::detail
