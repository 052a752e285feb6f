/*
 * Tells whether remote content is in the cache, downloads what is missing and clears it again.
 * Each IsDownloaded overload ends in a size query, and the guarded downloads reduce their key to
 * locations before running through Guarded, which calls the plain download in a loop. The
 * overloads that are coroutines copy their reference parameters before the first co_await, because
 * the caller's objects may be gone when they resume. The progress pointer is not owned and must
 * stay alive until the returned task has finished.
 */
#include "AssetManager/AssetDownloadManager.h"

#include <stdexcept>

#include "AssetManager/AssetManagementConfig.h"
#include "AssetManager/BackgroundContentLoadingScope.h"
#include "AssetManager/DownloadDependenciesNotFoundException.h"
#include "AssetManager/LoadHandleExtensions.h"
#include "AssetManager/ResourceLocations.h"
#include "AssetManager/Settings.h"
#include "Engine/RemoteContent/ContentSystem.h"

namespace Brannock::AssetManagement {

namespace RC = Engine::RemoteContent;

namespace {
Engine::Task<int64_t> Size(RC::AsyncOperationHandle<int64_t> handle, Engine::CancellationToken token) {
    return LoadHandleExtensions::Handle(handle)
        .SetReleaseHandle(true)
        .SetCheckInternetReachability(false)
        .SetCancellationToken(std::move(token))
        .WaitAsync();
}

// Takes the task by value so that the coroutine owns it while suspended. co_await binds tighter
// than ==, so the awaited size is compared: 0 gives true, 1 gives false. A failed size query is
// rethrown and does not count as false.
Engine::Task<bool> IsZero(Engine::Task<int64_t> size) { co_return co_await size == 0; }
}  // namespace

Engine::Task<bool> AssetDownloadManager::IsDownloaded(const AssetKey& keyRef, Engine::CancellationToken token) {
    AssetKey key = keyRef;
    auto location = co_await key.GetResourceLocation();
    co_return co_await IsDownloaded(location, token);
}

// Not a coroutine: the query starts within this call, while the caller's key is still alive, and
// only the resulting task is awaited later.
Engine::Task<bool> AssetDownloadManager::IsDownloaded(const std::string& key, Engine::CancellationToken token) {
    return IsZero(GetDownloadSizeAsync(key, std::move(token)));
}

Engine::Task<bool> AssetDownloadManager::IsDownloaded(const RC::AssetReference& key, Engine::CancellationToken token) {
    return IsZero(GetDownloadSizeAsync(key, std::move(token)));
}

Engine::Task<bool> AssetDownloadManager::IsDownloaded(const std::vector<std::string>& keys,
                                                      Engine::CancellationToken token) {
    return IsZero(GetDownloadSizeAsync(keys, std::move(token)));
}

Engine::Task<bool> AssetDownloadManager::IsDownloaded(const LocationPtr& location, Engine::CancellationToken token) {
    return IsZero(GetDownloadSizeAsync(Locations{location}, std::move(token)));
}

Engine::Task<bool> AssetDownloadManager::IsDownloaded(const Locations& locations, Engine::CancellationToken token) {
    return IsZero(GetDownloadSizeAsync(locations, std::move(token)));
}

Engine::Task<int64_t> AssetDownloadManager::GetDownloadSizeAsync(const std::string& key,
                                                                 Engine::CancellationToken token) {
    return Size(RC::ContentSystem::GetDownloadSizeAsync(key), std::move(token));
}

Engine::Task<int64_t> AssetDownloadManager::GetDownloadSizeAsync(const RC::AssetReference& key,
                                                                 Engine::CancellationToken token) {
    return Size(RC::ContentSystem::GetDownloadSizeAsync(key.RuntimeKey()), std::move(token));
}

Engine::Task<int64_t> AssetDownloadManager::GetDownloadSizeAsync(const std::vector<std::string>& keys,
                                                                 Engine::CancellationToken token) {
    return Size(RC::ContentSystem::GetDownloadSizeAsync(keys), std::move(token));
}

Engine::Task<int64_t> AssetDownloadManager::GetDownloadSizeAsync(const Locations& locations,
                                                                 Engine::CancellationToken token) {
    return Size(RC::ContentSystem::GetDownloadSizeAsync(locations), std::move(token));
}

Engine::Task<void> AssetDownloadManager::DownloadDependenciesAsync(const Locations& locations,
                                                                   Engine::CancellationToken token,
                                                                   IProgress<float>* progress) {
    return LoadHandleExtensions::Handle(RC::ContentSystem::DownloadDependenciesAsync(locations))
        .SetReleaseHandle(true)
        .SetCheckInternetReachability(true)
        .SetCancellationToken(std::move(token))
        .SetProgress(progress)
        .SetTimeOut(Settings::Timeout())
        .WaitAsync();
}

Engine::Task<void> AssetDownloadManager::DownloadDependenciesAsync(const LocationPtr& location,
                                                                   Engine::CancellationToken token,
                                                                   IProgress<float>* progress) {
    // Three arguments with a location or a list mean the plain download. The string,
    // AssetReference and AssetKey overloads default their resolver, so they are guarded even when
    // called with three.
    return DownloadDependenciesAsync(Locations{location}, std::move(token), progress);
}

Engine::Task<void> AssetDownloadManager::DownloadDependenciesAsync(const Locations& locations,
                                                                   Engine::CancellationToken token,
                                                                   IProgress<float>* progress, ResolverPtr resolver,
                                                                   std::optional<int> retryCount) {
    return Guarded(locations, std::move(token), progress, std::move(resolver), retryCount);
}

Engine::Task<void> AssetDownloadManager::DownloadDependenciesAsync(const LocationPtr& location,
                                                                   Engine::CancellationToken token,
                                                                   IProgress<float>* progress, ResolverPtr resolver,
                                                                   std::optional<int> retryCount) {
    // The temporary list becomes Guarded's by-value parameter, so it lives on in that coroutine
    // after this function has returned.
    return Guarded(Locations{location}, std::move(token), progress, std::move(resolver), retryCount);
}

Engine::Task<void> AssetDownloadManager::DownloadDependenciesAsync(const RC::AssetReference& referenceRef,
                                                                   Engine::CancellationToken token,
                                                                   IProgress<float>* progress, ResolverPtr resolver,
                                                                   std::optional<int> retryCount) {
    RC::AssetReference reference = referenceRef;
    // The lookup happens outside Guarded, so a failure here reaches the caller without a retry and
    // without asking the resolver.
    auto location = co_await ResourceLocations::GetAsync(reference);
    Locations locations{location};
    co_await Guarded(locations, token, progress, resolver, retryCount);
}

Engine::Task<void> AssetDownloadManager::DownloadDependenciesAsync(const std::string& addressRef,
                                                                   Engine::CancellationToken token,
                                                                   IProgress<float>* progress, ResolverPtr resolver,
                                                                   std::optional<int> retryCount) {
    std::string address = addressRef;
    auto location = co_await ResourceLocations::GetAsync(address);
    Locations locations{location};
    co_await Guarded(locations, token, progress, resolver, retryCount);
}

Engine::Task<void> AssetDownloadManager::DownloadDependenciesAsync(const AssetKey& keyRef,
                                                                   Engine::CancellationToken token,
                                                                   IProgress<float>* progress, ResolverPtr resolver,
                                                                   std::optional<int> retryCount) {
    AssetKey key = keyRef;
    auto location = co_await key.GetResourceLocation();
    Locations locations{location};
    co_await Guarded(locations, token, progress, resolver, retryCount);
}

// Downloads in rounds of attempts. When a round is used up, the resolver chooses between a new
// round and cancellation; without a resolver the last error goes to the caller.
Engine::Task<void> AssetDownloadManager::Guarded(Locations locations, Engine::CancellationToken token,
                                                 IProgress<float>* progress, ResolverPtr resolver,
                                                 std::optional<int> retryCount) {
    const int initialCount = retryCount.value_or(Settings::RetryCount);
    int count = initialCount;
    // This check sits before the loop: if the size query itself fails, the error leaves at once,
    // with no retry and no question to the resolver. Cached content still reports 1, so a progress
    // display reaches its end.
    if (co_await IsDownloaded(locations, token)) {
        if (progress) progress->Report(1.0f);
        co_return;
    }
    // Held until the function is left by any route, so it also covers the retries and the wait for
    // the resolver's answer.
    BackgroundContentLoadingScope scope(true);
    while (true) {
        // C++ does not allow co_await inside a catch handler, so the error is stored and dealt
        // with after the block.
        std::exception_ptr error;
        try {
            co_await DownloadDependenciesAsync(locations, token, progress);
            co_return;
        } catch (const Engine::OperationCanceledException&) {
            // Cancellation and missing content are final. Handlers are tried in order, so these
            // two must stand before the general one, which would turn them into retries.
            throw;
        } catch (const DownloadDependenciesNotFoundException&) {
            throw;
        } catch (...) {
            error = std::current_exception();
        }
        // The count is of attempts, not of extra tries: 3 runs three downloads, leaving 2, 1 and
        // then 0, where the round ends. With 1, 0 or a negative value there is one download per
        // round.
        if (--count >= 1) continue;
        if (!resolver) std::rethrow_exception(error);
        const LoadingErrorResolve answer = co_await resolver->GetResolve();
        if (answer == LoadingErrorResolve::Retry) {
            // A new round gets the full number again, so 3 allows three more downloads; nothing
            // here limits how often the resolver may answer Retry.
            count = initialCount;
            continue;
        }
        if (answer == LoadingErrorResolve::Cancel) throw Engine::OperationCanceledException();
        throw std::out_of_range("The error resolver answered an unknown LoadingErrorResolve.");
    }
}

// Returns without waiting for the clearing. ClearCacheOf takes its key by value because the
// caller's key may be gone by the time the lookup answers.
void AssetDownloadManager::ClearCache(const AssetKey& key) { ClearCacheOf(key).Forget(); }

Engine::Task<void> AssetDownloadManager::ClearCacheOf(AssetKey key) {
    auto location = co_await key.GetResourceLocation();
    ClearCache(location);
}

void AssetDownloadManager::ClearCache(const LocationPtr& location) {
    if (!location) return;
    Locations list{location};
    ClearCache(&list);
}

void AssetDownloadManager::ClearCache(const Locations* locations) {
    if (!locations) return;
    RC::ContentSystem::ClearDependencyCache(*locations);
}

// With locations A and B, of which B is tiered, the result starts with A, followed by whatever the
// lookup of the two labels returns. Duplicates are not removed, so an untiered location that the
// lookup also returns appears twice.
Engine::Task<AssetDownloadManager::Locations> AssetDownloadManager::GetTierResourceLocations(std::string label,
                                                                                             Locations locations) {
    Locations result;
    for (const auto& location : locations)
        if (location && !AssetManagementConfig::IsAssetTiered(location->PrimaryKey())) result.push_back(location);
    std::vector<std::string> labels{label, AssetManagementConfig::CurrentTierLabel()};
    auto tiered = co_await ResourceLocations::GetAsync(labels);
    result.insert(result.end(), tiered.begin(), tiered.end());
    co_return result;
}

}  // namespace Brannock::AssetManagement
