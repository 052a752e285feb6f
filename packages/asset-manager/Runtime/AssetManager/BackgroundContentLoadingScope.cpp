/*
 * Keeps one set of the ids of open scopes and steers the background downloader by it. The
 * constructor enters an id and may cancel the downloader; Dispose takes the id out once, and the
 * call that empties the set starts the download again.
 */
#include "AssetManager/BackgroundContentLoadingScope.h"

#include "AssetManager/Assets.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/HostLocal.h"

namespace Brannock::AssetManagement {

namespace {
std::set<int64_t>& OpenScopes() {
    static Engine::HostLocal<std::set<int64_t>> counts;
    return counts.Get();
}
}  // namespace

BackgroundContentLoadingScope::BackgroundContentLoadingScope(bool cancel) : _count(_globalCounter++) {
    OpenScopes().insert(_count);
    if (cancel) Assets::DownloadManager().BackgroundContentDownloader().Cancel();
}

void BackgroundContentLoadingScope::Dispose() {
    if (_disposed) return;
    _disposed = true;
    auto& counts = OpenScopes();
    counts.erase(_count);
    // A scope closed while the run ends (its wait abandoned) starts nothing.
    if (!counts.empty() || Engine::Tasks::ApplicationExitToken().IsCancellationRequested()) return;
    // Runs even if no scope asked for a cancel; the download's task is not awaited here.
    Assets::DownloadManager().BackgroundContentDownloader().Download().Forget();
}

const std::set<int64_t>& BackgroundContentLoadingScope::Counts() { return OpenScopes(); }

}  // namespace Brannock::AssetManagement
