/*
 * Detects a stalled download by polling: IsTimeout compares the fetched bytes with a mark and runs
 * a stopwatch while too few arrive.
 */
#include "AssetManager/Timeout.h"

#include "Engine/Async/TimeoutException.h"

namespace Brannock::AssetManagement {

Timeout::Timeout(Engine::RemoteContent::AsyncOperationHandle<> handle, Engine::TimeSpan timeout)
    : _handle(std::move(handle)), _timeout(timeout) {
    _totalDownloadBytes = DownloadedBytes();
}

int64_t Timeout::DownloadedBytes() const { return _handle.IsValid() ? _handle.GetDownloadStatus().DownloadedBytes : 0; }

bool Timeout::IsTimeout() {
    const int64_t now = DownloadedBytes();
    // With the mark at 5000, 5999 bytes leave the clock running, while 6000 reset it and become
    // the new mark.
    if (now - _totalDownloadBytes < ProgressBytes) {
        StartTimer();
    } else {
        StopTimer();
        _totalDownloadBytes = now;
    }
    if (_stopwatch.Elapsed() >= _timeout) {
        // Resetting gives the next call a full new span.
        StopTimer();
        return true;
    }
    return false;
}

void Timeout::ThrowIfIsTimeout() {
    if (IsTimeout()) throw Engine::TimeoutException();
}

void Timeout::StartTimer() { _stopwatch.Start(); }

void Timeout::StopTimer() { _stopwatch.Reset(); }

}  // namespace Brannock::AssetManagement
