/*
 * Implements the public calls of the content system, which fetch the current system state, start
 * operations in it and return handles to them. Catalog queries and download sizes go through
 * Deferred, which wraps a function as a tracked operation; instantiation starts a template load
 * and passes its handle to an instance operation. Size counting and cache clearing both walk the
 * bundles that locations list as dependencies. The base url and the download limits are settings
 * held outside that state.
 */
#include "Engine/RemoteContent/ContentSystem.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/RemoteContent/InternalOperations.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine::RemoteContent {
namespace {
// Returned by reference, so the setter and the getter below work on the same string.
std::string& BaseUrlSetting() {
    static HostLocal<std::string> url;
    return url.Get();
}

struct DownloadLimits {
    int stallSeconds = 30;
    // A slow mobile link does some kilobytes a second; a server that sends less is stuck or hostile.
    int minimumBytesPerSecond = 1024;
    // Room for the connection and the server's answer on top of the transfer itself.
    int deadlineFloorSeconds = 60;
};

DownloadLimits& Limits() {
    static HostLocal<DownloadLimits> setting;
    return setting.Get();
}

// The function is handed over without being called here, so the lambdas passed in capture their
// keys and locations by value; references to the caller's arguments could dangle by the time it
// runs.
template <class T>
AsyncOperationHandle<T> Deferred(std::string name, std::function<T()> compute) {
    auto op = std::make_shared<detail::DeferredOperation<T>>(std::move(name), std::move(compute));
    detail::Current().Track(op);
    return AsyncOperationHandle<T>(op);
}

std::vector<ResourceLocationPtr> LocationsOfKeys(const std::vector<std::string>& keys) {
    const auto& catalog = detail::Current().RequireCatalog();
    return catalog.Locator()->Locate(keys, MergeMode::Union, std::nullopt);
}

// Adds up the bundles that are not cached, counting each once however many locations share it. Two
// assets in a 1000 byte bundle that both need a 200 byte one give 1200, not 2400, and 1000 if the
// smaller one is cached.
int64_t MissingBytes(const std::vector<ResourceLocationPtr>& locations) {
    auto& state = detail::Current();
    std::unordered_set<const ResourceLocation*> seen;
    int64_t total = 0;
    for (const auto& location : locations) {
        if (!location) continue;
        std::vector<ResourceLocationPtr> bundles = location->Dependencies();
        // An asset's own bundle is already among its dependencies; a bundle location has to be
        // added by hand.
        if (location->IsBundle()) bundles.push_back(location);
        for (const auto& bundle : bundles) {
            if (!bundle->IsBundle() || !seen.insert(bundle.get()).second) continue;
            if (!state.IsCached(*bundle)) total += bundle->Bundle().size;
        }
    }
    return total;
}

// Starts the template's load and moves its handle into the instance operation, so no handle to the
// load is left here to release. A null location gives a failed handle instead of an exception.
AsyncOperationHandle<Ref<SceneObject>> Instantiate(const ResourceLocationPtr& location,
                                                   detail::InstanceOperation::Placement placement) {
    if (!location)
        return detail::FailedHandle<Ref<SceneObject>>(
            std::make_exception_ptr(OperationException("No location to instantiate.")));
    auto load = ContentSystem::LoadAssetAsync<Template>(location);
    auto op = std::make_shared<detail::InstanceOperation>(std::move(load), std::move(placement));
    detail::Current().Track(op);
    return AsyncOperationHandle<Ref<SceneObject>>(op);
}

detail::InstanceOperation::Placement At(const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    detail::InstanceOperation::Placement p;
    p.hasPosition = true;
    p.position = position;
    p.rotation = rotation;
    // Whether a parent was asked for is recorded separately from the pointer to it.
    p.hasParent = parent != nullptr;
    p.parent = parent;
    return p;
}

// Leaves hasPosition at its default, unlike At, because these calls give a parent and a space but
// no position.
detail::InstanceOperation::Placement Under(Transform* parent, bool worldSpace) {
    detail::InstanceOperation::Placement p;
    p.hasParent = parent != nullptr;
    p.parent = parent;
    p.worldSpace = worldSpace;
    return p;
}
}  // namespace

void ContentSystem::SetRemoteBaseUrl(std::string url) { BaseUrlSetting() = std::move(url); }
const std::string& ContentSystem::RemoteBaseUrlSetting() { return BaseUrlSetting(); }
// Zero and negative values are raised to one second.
void ContentSystem::SetStallTimeout(int seconds) { Limits().stallSeconds = std::max(1, seconds); }
int ContentSystem::StallTimeout() { return Limits().stallSeconds; }
void ContentSystem::SetMinimumDownloadRate(int bytesPerSecond) {
    // The rate is a divisor in DownloadDeadline, so it must not reach zero.
    Limits().minimumBytesPerSecond = std::max(1, bytesPerSecond);
}
int ContentSystem::MinimumDownloadRate() { return Limits().minimumBytesPerSecond; }
void ContentSystem::SetDownloadDeadlineFloor(int seconds) { Limits().deadlineFloorSeconds = std::max(1, seconds); }
int ContentSystem::DownloadDeadlineFloor() { return Limits().deadlineFloorSeconds; }

// Seconds a download may take: the floor plus the transfer at the minimum rate. With the defaults,
// 10240 bytes give 10240 / 1024 + 1 = 11, plus 60, so 71 seconds; a size of zero or less gives 61.
int64_t ContentSystem::DownloadDeadline(int64_t bytes) {
    const auto& limits = Limits();
    const int64_t rate = limits.minimumBytesPerSecond;
    // Whole seconds with one to spare for the rounding; capped, so no catalog size overflows the sum.
    const int64_t transfer = std::max<int64_t>(0, bytes) / rate + 1;
    constexpr int64_t Longest = int64_t{1} << 40;
    return std::min(Longest, limits.deadlineFloorSeconds + transfer);
}
std::string ContentSystem::RemoteBaseUrl() { return detail::Current().BaseUrl(); }
std::filesystem::path ContentSystem::CacheFolder() { return detail::Current().CacheFolder(); }

std::shared_ptr<ResourceLocator> ContentSystem::Locator() {
    const auto* catalog = detail::Current().GetCatalog();
    // Without a catalog this answers null, whereas the operations below ask through
    // RequireCatalog.
    return catalog ? catalog->Locator() : nullptr;
}

AsyncOperationHandle<std::shared_ptr<ResourceLocator>> ContentSystem::InitializeAsync() {
    return Deferred<std::shared_ptr<ResourceLocator>>("Initialize",
                                                      [] { return detail::Current().RequireCatalog().Locator(); });
}

// The list of updates is empty in every case; the catalog is still required, so that its absence
// is not reported as being up to date.
AsyncOperationHandle<std::vector<std::string>> ContentSystem::CheckForCatalogUpdates() {
    return Deferred<std::vector<std::string>>("CheckForCatalogUpdates", [] {
        detail::Current().RequireCatalog();
        return std::vector<std::string>{};
    });
}

AsyncOperationHandle<std::vector<std::shared_ptr<ResourceLocator>>> ContentSystem::UpdateCatalogs(
    std::vector<std::string> catalogs) {
    return Deferred<std::vector<std::shared_ptr<ResourceLocator>>>("UpdateCatalogs", [catalogs] {
        detail::Current().RequireCatalog();
        // Matches the check above, which offers no updates: an empty request succeeds with an
        // empty result, and any name fails with the first one in the message.
        if (!catalogs.empty())
            throw OperationException("The catalog '" + catalogs.front() + "' has no update to apply.");
        return std::vector<std::shared_ptr<ResourceLocator>>{};
    });
}

AsyncOperationHandle<std::vector<ResourceLocationPtr>> ContentSystem::LoadResourceLocationsAsync(
    const std::string& key, std::optional<AssetKind> type) {
    return LoadResourceLocationsAsync(std::vector<std::string>{key}, MergeMode::None, type);
}

AsyncOperationHandle<std::vector<ResourceLocationPtr>> ContentSystem::LoadResourceLocationsAsync(
    std::vector<std::string> keys, MergeMode mode, std::optional<AssetKind> type) {
    return Deferred<std::vector<ResourceLocationPtr>>("LoadResourceLocations", [keys, mode, type] {
        return detail::Current().RequireCatalog().Locator()->Locate(keys, mode, type);
    });
}

// A load is identified by the location object and the result type together, so the same location
// asked for as two types means two operations.
std::shared_ptr<detail::Operation> ContentSystem::FindLoad(const ResourceLocationPtr& location, std::type_index type) {
    return detail::Current().FindAssetOperation(location.get(), type);
}

void ContentSystem::StartLoad(const ResourceLocationPtr& location, std::type_index type,
                              const std::shared_ptr<detail::Operation>& op) {
    auto& state = detail::Current();
    // Uses the same pair as FindLoad, so that a later request can find this operation.
    state.RegisterAssetOperation(location.get(), type, op);
    state.Track(op);
}

// Returns the first match in the locator's order, passing over bundles. If a key matches a config
// and then a template, templateType picks the template; anyKind takes the config and makes
// templateType irrelevant.
ResourceLocationPtr ContentSystem::FindLocationFor(const std::string& key, bool templateType, bool anyKind) {
    const auto& catalog = detail::Current().RequireCatalog();
    std::vector<ResourceLocationPtr> found;
    catalog.Locator()->Locate(key, std::nullopt, found);
    for (const auto& location : found) {
        if (location->IsBundle()) continue;
        if (anyKind || location->IsSceneObject() == templateType) return location;
    }
    return nullptr;
}

AsyncOperationHandle<Ref<SceneObject>> ContentSystem::InstantiateAsync(const ResourceLocationPtr& location,
                                                                       const glm::vec3& position,
                                                                       const glm::quat& rotation, Transform* parent) {
    return Instantiate(location, At(position, rotation, parent));
}

AsyncOperationHandle<Ref<SceneObject>> ContentSystem::InstantiateAsync(const ResourceLocationPtr& location,
                                                                       Transform* parent,
                                                                       bool instantiateInWorldSpace) {
    return Instantiate(location, Under(parent, instantiateInWorldSpace));
}

AsyncOperationHandle<Ref<SceneObject>> ContentSystem::InstantiateAsync(const std::string& key,
                                                                       const glm::vec3& position,
                                                                       const glm::quat& rotation, Transform* parent) {
    ResourceLocationPtr location;
    // The lookup requires a catalog and may throw; the error is put into the handle, where the
    // caller also finds a key without a match.
    try {
        location = FindLocationFor(key, true, false);
    } catch (...) {
        return detail::FailedHandle<Ref<SceneObject>>(std::current_exception());
    }
    if (!location) return detail::FailedHandle<Ref<SceneObject>>(std::make_exception_ptr(InvalidKeyException(key)));
    return Instantiate(location, At(position, rotation, parent));
}

AsyncOperationHandle<Ref<SceneObject>> ContentSystem::InstantiateAsync(const std::string& key, Transform* parent,
                                                                       bool instantiateInWorldSpace) {
    ResourceLocationPtr location;
    try {
        location = FindLocationFor(key, true, false);
    } catch (...) {
        return detail::FailedHandle<Ref<SceneObject>>(std::current_exception());
    }
    if (!location) return detail::FailedHandle<Ref<SceneObject>>(std::make_exception_ptr(InvalidKeyException(key)));
    return Instantiate(location, Under(parent, instantiateInWorldSpace));
}

// True means that a reference was dropped, not that the instance's operation has ended, since
// others may still hold it. False covers a null object and one the system does not know as an
// instance.
bool ContentSystem::ReleaseInstance(SceneObject* instance) {
    if (!instance) return false;
    // Instances destroyed while a run ends find no system left to release them in.
    auto state = detail::CurrentIfRunning();
    if (!state) return false;
    auto op = state->FindInstance(instance->GetInstanceID());
    if (!op) return false;
    op->Release();
    return true;
}

// Copies of a handle add no reference. With a single reference, releasing one copy destroys the
// operation, and releasing another copy then ends up in the error below.
void ContentSystem::Release(const AsyncOperationHandle<>& handle) {
    if (!handle.IsValid()) {
        Debug::LogError("Attempting to release an invalid operation handle.");
        return;
    }
    handle.Operation()->Release();
}

AsyncOperationHandle<int64_t> ContentSystem::GetDownloadSizeAsync(std::vector<ResourceLocationPtr> locations) {
    // The cache is looked at when the function runs, not when the size is asked for.
    return Deferred<int64_t>("GetDownloadSize", [locations] { return MissingBytes(locations); });
}

AsyncOperationHandle<int64_t> ContentSystem::GetDownloadSizeAsync(const std::string& key) {
    return GetDownloadSizeAsync(std::vector<std::string>{key});
}

AsyncOperationHandle<int64_t> ContentSystem::GetDownloadSizeAsync(std::vector<std::string> keys) {
    return Deferred<int64_t>("GetDownloadSize", [keys] { return MissingBytes(LocationsOfKeys(keys)); });
}

AsyncOperationHandle<> ContentSystem::DownloadDependenciesAsync(std::vector<ResourceLocationPtr> locations) {
    auto& state = detail::Current();
    // The catalog is checked at once, and its stored error becomes the failure. The bool only
    // gives the failed operation some result type; the returned handle is untyped.
    if (!state.GetCatalog()) return detail::FailedHandle<bool>(state.CatalogError());
    auto op = std::make_shared<detail::DownloadOperation>(std::move(locations));
    state.Track(op);
    return AsyncOperationHandle<>(op);
}

// Deletes the cached files of remote bundles, both those given and those the locations depend on.
// Bundles that are not remote are left alone.
void ContentSystem::ClearDependencyCache(const std::vector<ResourceLocationPtr>& locations) {
    auto& state = detail::Current();
    std::unordered_set<const ResourceLocation*> seen;
    for (const auto& location : locations) {
        if (!location) continue;
        std::vector<ResourceLocationPtr> bundles = location->Dependencies();
        if (location->IsBundle()) bundles.push_back(location);
        for (const auto& bundle : bundles) {
            if (!bundle->IsBundle() || !bundle->Bundle().remote || !seen.insert(bundle.get()).second) continue;
            // A bundle in use keeps its file, and a later call can remove it.
            if (state.IsInUse(*bundle)) continue;
            std::error_code ec;
            // A file that is not there is no error for remove, and other failures land in the
            // ignored code, so one stubborn file does not stop the rest.
            std::filesystem::remove(state.CachedPath(*bundle), ec);
        }
    }
}

}  // namespace Engine::RemoteContent
