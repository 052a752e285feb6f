#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

namespace Engine::RemoteContent::detail {

// One bundle file being fetched. The worker thread only touches the atomics and the fixed fields;
// the rest is the main thread's copy, updated from what the worker posts to the main loop.
struct DownloadJob {
    // Fixed before the worker sees the job.
    std::string bundleName;
    std::string url;
    std::filesystem::path tempPath;
    std::filesystem::path finalPath;
    int64_t expectedSize = 0;
    int stallSeconds = 30;            // less than the minimum rate over this long ends the transfer
    int minimumBytesPerSecond = 1;
    int64_t deadlineSeconds = 0;      // the whole transfer ends by then; 0: no deadline

    // Shared with the worker.
    std::atomic<bool> cancel{false};
    std::atomic<int64_t> received{0};
    std::atomic<bool> progressPosted{false};

    // Main thread.
    int64_t downloadedBytes = 0;
    bool finished = false;
    std::exception_ptr error;  // set when finished without the file
    int interest = 0;          // operations waiting for it
};

}  // namespace Engine::RemoteContent::detail
