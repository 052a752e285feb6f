#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Async/Cancellation.h"
#include "Engine/RemoteContent/AsyncOperationHandle.h"
#include "Engine/RemoteContent/Bundle.h"
#include "Engine/RemoteContent/Catalog.h"

namespace Engine {
class IRun;
}

namespace Engine::RemoteContent::detail {

class Downloader;
struct DownloadJob;

// The content system of one host run: the catalog, the operations in flight, the bundles and
// assets shared between operations, the downloads and the tracked instances. Made on the first
// use in a run; the run's end stops its downloads and a new run makes a new one.
class SystemState : public std::enable_shared_from_this<SystemState> {
public:
    explicit SystemState(IRun& host);
    SystemState(const SystemState&) = delete;
    SystemState& operator=(const SystemState&) = delete;
    ~SystemState();

    IRun& GetHost() const { return _host; }
    bool IsShutDown() const { return _shutDown; }
    void Shutdown();

    // Null when the catalog could not be read; CatalogError then says why.
    const Catalog* GetCatalog() const { return _catalog.get(); }
    std::exception_ptr CatalogError() const { return _catalogError; }
    // Throws the catalog's error when there is no catalog.
    const Catalog& RequireCatalog() const;

    std::string BaseUrl() const;
    std::filesystem::path CacheFolder() const;
    std::filesystem::path LocalPath(const ResourceLocation& bundle) const;
    std::filesystem::path CachedPath(const ResourceLocation& bundle) const;
    // Shipped bundles always are; remote ones when the cache holds a file of the catalog's size.
    bool IsCached(const ResourceLocation& bundle) const;
    // Loaded by an operation or being downloaded.
    bool IsInUse(const ResourceLocation& bundle) const;

    // From the next frame on, the operation's Update runs once per frame until it is done.
    void Track(const std::shared_ptr<Operation>& op);

    // A reference on the shared load of a bundle.
    AsyncOperationHandle<std::shared_ptr<const Bundle>> AcquireBundle(const ResourceLocationPtr& bundle);
    void ForgetBundle(const std::string& name, const Operation* op);

    // The shared load of an asset as a type; null when there is none or it failed.
    std::shared_ptr<Operation> FindAssetOperation(const ResourceLocation* location, std::type_index type) const;
    void RegisterAssetOperation(const ResourceLocation* location, std::type_index type,
                                const std::shared_ptr<Operation>& op);
    void ForgetAssetOperation(const ResourceLocation* location, std::type_index type, const Operation* op);

    // The running download of a bundle, or a new one; each acquire adds one interest.
    std::shared_ptr<DownloadJob> AcquireDownload(const ResourceLocation& bundle);
    // Drops one interest; the last one cancels a download that has not finished.
    void ReleaseDownload(const std::shared_ptr<DownloadJob>& job);

    void TrackInstance(int instanceId, const std::shared_ptr<Operation>& op);
    void UntrackInstance(int instanceId, const Operation* op);
    std::shared_ptr<Operation> FindInstance(int instanceId) const;

private:
    void Tick();
    void OnDownloadFinished(const std::shared_ptr<DownloadJob>& job);

    IRun& _host;
    std::shared_ptr<const Catalog> _catalog;
    std::exception_ptr _catalogError;
    std::unique_ptr<Downloader> _downloader;
    int _runner = 0;
    bool _shutDown = false;
    int _nextJobId = 1;
    std::vector<std::shared_ptr<Operation>> _active;
    std::unordered_map<std::string, std::weak_ptr<Operation>> _bundles;
    std::map<std::pair<const ResourceLocation*, std::type_index>, std::weak_ptr<Operation>> _assets;
    std::unordered_map<std::string, std::shared_ptr<DownloadJob>> _downloads;
    // Held: an instance lives on when the handles of its making are gone.
    std::unordered_map<int, std::shared_ptr<Operation>> _instances;

    friend std::shared_ptr<SystemState> CurrentShared();
    CancellationTokenRegistration _exitRegistration;
};

// The running host's content system; throws std::logic_error without a host.
std::shared_ptr<SystemState> CurrentShared();
inline SystemState& Current() { return *CurrentShared(); }
// The running host's content system if it exists and has not stopped; never makes one (for
// clean-up that may run while a host is torn down).
std::shared_ptr<SystemState> CurrentIfRunning();

// A handle to an operation that fails in the next frame with the error.
template <class T>
AsyncOperationHandle<T> FailedHandle(std::exception_ptr error);

}  // namespace Engine::RemoteContent::detail
