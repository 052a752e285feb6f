#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetManager/AssetKey.h"
#include "AssetManager/BackgroundContentDownloader.h"
#include "AssetManager/ILoadingErrorResolver.h"
#include "AssetManager/IProgress.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/RemoteContent/ResourceLocation.h"

namespace Brannock::AssetManagement {

// How much remote content is missing from the cache, and fetching it. The plain download awaits
// one dependency download and fails at the first error; the guarded one checks first, pauses the
// background downloader, retries and finally asks an error resolver. One per run (Assets).
class AssetDownloadManager {
public:
    using LocationPtr = Engine::RemoteContent::ResourceLocationPtr;
    using Locations = std::vector<LocationPtr>;
    using ResolverPtr = std::shared_ptr<ILoadingErrorResolver>;

    AssetDownloadManager() = default;
    AssetDownloadManager(const AssetDownloadManager&) = delete;
    AssetDownloadManager& operator=(const AssetDownloadManager&) = delete;

    AssetManagement::BackgroundContentDownloader& BackgroundContentDownloader() { return _backgroundContentDownloader; }

    // True when nothing is left to download (a size of exactly 0).
    Engine::Task<bool> IsDownloaded(const AssetKey& key, Engine::CancellationToken token = {});
    Engine::Task<bool> IsDownloaded(const std::string& key, Engine::CancellationToken token = {});
    Engine::Task<bool> IsDownloaded(const char* key, Engine::CancellationToken token = {}) {
        return IsDownloaded(std::string(key ? key : ""), std::move(token));
    }
    Engine::Task<bool> IsDownloaded(const Engine::RemoteContent::AssetReference& key,
                                    Engine::CancellationToken token = {});
    Engine::Task<bool> IsDownloaded(const std::vector<std::string>& keys, Engine::CancellationToken token = {});
    Engine::Task<bool> IsDownloaded(const LocationPtr& location, Engine::CancellationToken token = {});
    Engine::Task<bool> IsDownloaded(const Locations& locations, Engine::CancellationToken token = {});

    // The content system's size query (released after, no reachability check, no time-out).
    Engine::Task<int64_t> GetDownloadSizeAsync(const std::string& key, Engine::CancellationToken token = {});
    Engine::Task<int64_t> GetDownloadSizeAsync(const Engine::RemoteContent::AssetReference& key,
                                               Engine::CancellationToken token = {});
    Engine::Task<int64_t> GetDownloadSizeAsync(const std::vector<std::string>& keys,
                                               Engine::CancellationToken token = {});
    Engine::Task<int64_t> GetDownloadSizeAsync(const Locations& locations, Engine::CancellationToken token = {});

    // The plain download: reachability checked, 5 s stall time-out, any failure passed on.
    Engine::Task<void> DownloadDependenciesAsync(const Locations& locations, Engine::CancellationToken token,
                                                 IProgress<float>* progress);
    Engine::Task<void> DownloadDependenciesAsync(const LocationPtr& location, Engine::CancellationToken token,
                                                 IProgress<float>* progress);
    // The guarded download; without a retry count, Settings::RetryCount.
    Engine::Task<void> DownloadDependenciesAsync(const Locations& locations, Engine::CancellationToken token,
                                                 IProgress<float>* progress, ResolverPtr resolver,
                                                 std::optional<int> retryCount = std::nullopt);
    Engine::Task<void> DownloadDependenciesAsync(const LocationPtr& location, Engine::CancellationToken token,
                                                 IProgress<float>* progress, ResolverPtr resolver,
                                                 std::optional<int> retryCount = std::nullopt);
    Engine::Task<void> DownloadDependenciesAsync(const Engine::RemoteContent::AssetReference& reference,
                                                 Engine::CancellationToken token = {},
                                                 IProgress<float>* progress = nullptr, ResolverPtr resolver = nullptr,
                                                 std::optional<int> retryCount = std::nullopt);
    Engine::Task<void> DownloadDependenciesAsync(const std::string& address, Engine::CancellationToken token = {},
                                                 IProgress<float>* progress = nullptr, ResolverPtr resolver = nullptr,
                                                 std::optional<int> retryCount = std::nullopt);
    Engine::Task<void> DownloadDependenciesAsync(const char* address, Engine::CancellationToken token = {},
                                                 IProgress<float>* progress = nullptr, ResolverPtr resolver = nullptr,
                                                 std::optional<int> retryCount = std::nullopt) {
        return DownloadDependenciesAsync(std::string(address ? address : ""), std::move(token), progress,
                                         std::move(resolver), retryCount);
    }
    Engine::Task<void> DownloadDependenciesAsync(const AssetKey& key, Engine::CancellationToken token = {},
                                                 IProgress<float>* progress = nullptr, ResolverPtr resolver = nullptr,
                                                 std::optional<int> retryCount = std::nullopt);

    // Runs on by itself; a failing lookup goes to the handler of unobserved failures.
    void ClearCache(const AssetKey& key);
    void ClearCache(const LocationPtr& location);
    void ClearCache(const Locations* locations);

    // The untiered locations, then those of the label in the current tier.
    static Engine::Task<Locations> GetTierResourceLocations(std::string label, Locations locations);

private:
    Engine::Task<void> Guarded(Locations locations, Engine::CancellationToken token, IProgress<float>* progress,
                               ResolverPtr resolver, std::optional<int> retryCount);
    Engine::Task<void> ClearCacheOf(AssetKey key);

    AssetManagement::BackgroundContentDownloader _backgroundContentDownloader;
};

}  // namespace Brannock::AssetManagement
