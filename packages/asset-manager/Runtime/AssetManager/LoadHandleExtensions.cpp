/*
 * Waits for a content operation frame by frame and turns its ending into either a callback or an
 * exception. WaitHandle guards the entry, owns the settings and handles the release; WaitInternal
 * does the polling and maps errors, using GetDownloadError to tell a 404 from other failures. The
 * settings and the callback are passed down by reference, so WaitHandle must stay suspended until
 * the inner wait has ended.
 */
#include "AssetManager/LoadHandleExtensions.h"

#include "AssetManager/DownloadDependenciesNotFoundException.h"
#include "AssetManager/InternetReachabilityException.h"
#include "AssetManager/InvalidHandleException.h"
#include "AssetManager/ReleaseHandleScope.h"
#include "AssetManager/Timeout.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Network/Network.h"

namespace Brannock::AssetManagement {

namespace RC = Engine::RemoteContent;

std::optional<RC::RemoteProviderException> LoadHandleExtensions::GetDownloadError(
    const RC::AsyncOperationHandle<>& handle) {
    if (!handle.IsValid() || handle.Status() != RC::AsyncOperationStatus::Failed) return std::nullopt;
    std::exception_ptr current = handle.OperationException();
    // Walks inward one exception at a time. An operation exception wrapping a provider error takes
    // two passes: the first fetches the inner exception, the second returns a copy of the error.
    // Any other type leaves next null and ends the walk.
    while (current) {
        std::exception_ptr next;
        try {
            std::rethrow_exception(current);
        } catch (const RC::RemoteProviderException& e) {
            return e;
        } catch (const RC::OperationException& e) {
            next = e.InnerException();
        } catch (...) {
        }
        current = next;
    }
    return std::nullopt;
}

namespace detail {
namespace {

void ThrowIfCancelled(const Engine::CancellationToken& token) {
    token.ThrowIfCancellationRequested();
    Engine::Tasks::ApplicationExitToken().ThrowIfCancellationRequested();
}

Engine::Task<void> WaitInternal(RC::AsyncOperationHandle<> handle, const HandlerOptions& options, bool typed,
                                const std::function<void()>& onSucceeded) {
    std::optional<Timeout> timeout;
    if (options.timeout) timeout.emplace(handle, *options.timeout);
    // Only typed waits honour isDownloaded, and it switches off the timeout as well as the
    // reachability check.
    const bool skipNetworkChecks = typed && options.isDownloaded;
    while (handle.IsValid() && !handle.IsDone()) {
        ThrowIfCancelled(options.cancellationToken);
        if (!skipNetworkChecks) {
            if (options.checkInternetReachability && !Engine::Network::IsReachable())
                throw InternetReachabilityException();
            if (timeout) timeout->ThrowIfIsTimeout();
        }
        if (options.progress) options.progress->Report(handle.GetDownloadStatus().Percent());
        co_await Engine::Tasks::NextFrame();
    }
    // The loop also ends when the handle becomes invalid during the wait, so this must come before
    // the status is read.
    if (!handle.IsValid()) throw InvalidHandleException();
    if (handle.Status() == RC::AsyncOperationStatus::Failed) {
        auto downloadError = LoadHandleExtensions::GetDownloadError(handle);
        if (downloadError && downloadError->ResponseCode() == 404) throw DownloadDependenciesNotFoundException();
        std::rethrow_exception(handle.OperationException());
    }
    // Runs within the caller's try block, so an exception from the callback is treated like a
    // failed operation.
    onSucceeded();
}

}  // namespace

Engine::Task<void> WaitHandle(RC::AsyncOperationHandle<> handle, HandlerOptions options, bool typed,
                              std::function<void()> onSucceeded) {
    ThrowIfCancelled(options.cancellationToken);
    if (!handle.IsValid()) throw InvalidHandleException();
    ReleaseHandleScope scope(handle, options.releaseHandle);
    std::exception_ptr error;
    try {
        co_await WaitInternal(handle, options, typed, onSucceeded);
    } catch (...) {
        error = std::current_exception();
    }
    // Handled outside the catch block because a coroutine cannot await in a handler. The release
    // comes before the frame's pause, so it is done by the time the caller sees the error.
    if (error) {
        scope.Release();
        co_await Engine::Tasks::NextFrame();
        std::rethrow_exception(error);
    }
}

}  // namespace detail
}  // namespace Brannock::AssetManagement
