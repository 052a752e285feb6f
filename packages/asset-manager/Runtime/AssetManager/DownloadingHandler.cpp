/*
 * Collects asset keys and downloads what they depend on, publishing a state and a progress value
 * along the way. DownloadAsync resolves the keys to locations, stops early when there is nothing
 * to fetch, and otherwise downloads and lets the optional resolver decide what follows a failure.
 * State changes go through SetState, so a subclass hears of each one through OnStateChanged.
 */
#include "AssetManager/DownloadingHandler.h"

#include "AssetManager/AssetKeyCollectionExtensions.h"
#include "AssetManager/Assets.h"

namespace Brannock::AssetManagement {

DownloadingHandler::DownloadingHandler()
    : _progress([this](float value) {
          // The tracker is looked up at each report, so one set or replaced later still receives
          // the reports that follow.
          if (_progressTracker) _progressTracker->Report(value);
      }) {}

DownloadingHandler& DownloadingHandler::Add(const AssetKey& key) {
    _assetKeys.push_back(key);
    return *this;
}

DownloadingHandler& DownloadingHandler::Add(const std::vector<AssetKey>& keys) {
    _assetKeys.insert(_assetKeys.end(), keys.begin(), keys.end());
    return *this;
}

DownloadingHandler& DownloadingHandler::SetProgressTracker(IProgress<float>* progress) {
    _progressTracker = progress;
    if (_progressTracker) _progressTracker->Report(_progress.Value());
    return *this;
}

DownloadingHandler& DownloadingHandler::SetCancellationTokenSource(
    std::optional<Engine::CancellationTokenSource> source) {
    _cancellationTokenSource = std::move(source);
    return *this;
}

DownloadingHandler& DownloadingHandler::SetLoadingErrorResolver(std::shared_ptr<ILoadingErrorResolver> resolver) {
    _loadingErrorResolver = std::move(resolver);
    return *this;
}

void DownloadingHandler::SetState(DownloadingHandlerState state) {
    _state = state;
    OnStateChanged(state);
}

Engine::Task<void> DownloadingHandler::DownloadAsync() {
    auto& manager = Assets::DownloadManager();
    auto locations = co_await AssetKeyCollectionExtensions::GetResourceLocations(_assetKeys);
    // With nothing left to fetch the run skips InProgress, and the tracker still gets its final 1.
    if (co_await manager.GetDownloadSizeAsync(locations) == 0) {
        SetState(DownloadingHandlerState::Completed);
        _progress.Report(1.0f);
        co_return;
    }
    Engine::CancellationToken token =
        _cancellationTokenSource ? _cancellationTokenSource->Token() : Engine::CancellationToken();
    SetState(DownloadingHandlerState::InProgress);

    // The error is carried out of the catch block because a coroutine cannot await inside one, and
    // the resolver below has to be awaited.
    std::exception_ptr error;
    try {
        co_await manager.DownloadDependenciesAsync(locations, token, &_progress);
        SetState(DownloadingHandlerState::Completed);
        co_return;
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation goes straight to the caller; the resolver is not asked about it.
        throw;
    } catch (...) {
        error = std::current_exception();
    }
    SetState(DownloadingHandlerState::Failed);
    // Without a resolver the task ends without throwing, and the failure shows in the state.
    if (!_loadingErrorResolver) co_return;
    const LoadingErrorResolve answer = co_await _loadingErrorResolver->GetResolve();
    if (answer == LoadingErrorResolve::Retry) {
        // A retry repeats the whole run, lookup and size query included. If it fails as well, the
        // resolver is asked again from inside the nested call.
        co_await DownloadAsync();
        SetState(DownloadingHandlerState::Completed);
        co_return;
    }
    if (answer == LoadingErrorResolve::Cancel) {
        if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
        throw Engine::OperationCanceledException("Canceled");
    }
    std::rethrow_exception(error);
}

}  // namespace Brannock::AssetManagement
