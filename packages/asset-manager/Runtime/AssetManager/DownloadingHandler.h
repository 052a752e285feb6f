/*
 * Declares a download batch that is set up by chained calls and then run with DownloadAsync. Keys,
 * tracker, token source and resolver are stored in the handler and read while the download runs,
 * which ties the task to the handler's lifetime.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "AssetManager/AssetKey.h"
#include "AssetManager/DownloadingHandlerState.h"
#include "AssetManager/ILoadingErrorResolver.h"
#include "AssetManager/IProgress.h"
#include "AssetManager/Progress.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"

namespace Brannock::AssetManagement {

// A reusable batch download of asset keys with a state.
class DownloadingHandler {
public:
    DownloadingHandler();
    // Not copyable: the progress member's callback captures this handler's address, and a copy
    // would report through the original.
    DownloadingHandler(const DownloadingHandler&) = delete;
    DownloadingHandler& operator=(const DownloadingHandler&) = delete;
    virtual ~DownloadingHandler() = default;

    DownloadingHandler& Add(const AssetKey& key);
    DownloadingHandler& Add(const std::vector<AssetKey>& keys);
    // Reports the current value at once; the tracker must outlive the handler's downloads.
    DownloadingHandler& SetProgressTracker(IProgress<float>* progress);
    DownloadingHandler& SetCancellationTokenSource(std::optional<Engine::CancellationTokenSource> source);
    DownloadingHandler& SetLoadingErrorResolver(std::shared_ptr<ILoadingErrorResolver> resolver);

    DownloadingHandlerState State() const { return _state; }
    void SetState(DownloadingHandlerState state);

    // The handler must outlive the returned task.
    virtual Engine::Task<void> DownloadAsync();

    const std::vector<AssetKey>& AssetKeys() const { return _assetKeys; }

protected:
    // Called after the new state is stored, so State() already answers it; repeated states are
    // passed on too.
    virtual void OnStateChanged(DownloadingHandlerState state) { (void)state; }

private:
    IProgress<float>* _progressTracker = nullptr;
    // Optional: without a source the download runs with a default token.
    std::optional<Engine::CancellationTokenSource> _cancellationTokenSource;
    std::shared_ptr<ILoadingErrorResolver> _loadingErrorResolver;
    Brannock::Progress<float> _progress;
    DownloadingHandlerState _state = DownloadingHandlerState::None;
    // Keys stay in the order added, duplicates included, and are kept after a download so that it
    // can be run again.
    std::vector<AssetKey> _assetKeys;
};

}  // namespace Brannock::AssetManagement
