#pragma once

#include <cstdint>

namespace Engine::RemoteContent {

// The bytes an operation has to fetch and has fetched so far.
struct DownloadStatus {
    int64_t TotalBytes = 0;
    int64_t DownloadedBytes = 0;
    bool IsDone = false;

    // The fetched fraction; with nothing to fetch, 1 once the operation is done and 0 before.
    float Percent() const {
        if (TotalBytes > 0) return static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes);
        return IsDone ? 1.0f : 0.0f;
    }
};

}  // namespace Engine::RemoteContent
