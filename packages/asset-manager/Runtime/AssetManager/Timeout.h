#pragma once

#include <cstdint>

#include "Engine/RemoteContent/AsyncOperationHandle.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/Stopwatch.h"

namespace Brannock::AssetManagement {

// The stall detector of one awaited operation: it times out once a span of steady wall-clock time
// passes in which fewer than 1000 bytes arrived since the last mark; every 1000 bytes of progress
// move the mark and restart the clock.
class Timeout {
public:
    static constexpr int64_t ProgressBytes = 1000;

    // Marks the bytes the operation has fetched so far; the stopwatch starts stopped.
    Timeout(Engine::RemoteContent::AsyncOperationHandle<> handle, Engine::TimeSpan timeout);

    // The operation's fetched bytes now (0 once its handle is gone).
    int64_t DownloadedBytes() const;

    bool IsTimeout();
    // Throws Engine::TimeoutException when IsTimeout.
    void ThrowIfIsTimeout();
    void StartTimer();
    void StopTimer();

private:
    Engine::RemoteContent::AsyncOperationHandle<> _handle;
    Engine::TimeSpan _timeout;
    int64_t _totalDownloadBytes = 0;
    Engine::Stopwatch _stopwatch;
};

}  // namespace Brannock::AssetManagement
