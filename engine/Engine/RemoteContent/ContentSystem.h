#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AsyncOperationHandle.h"
#include "Engine/RemoteContent/Operations.h"
#include "Engine/RemoteContent/ResourceLocator.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::RemoteContent {

// The engine's remote-content asset system. The catalog (content/RemoteContent/Catalog.json)
// names every asset by address, guid and labels and says which bundle holds it. Bundles shipped
// with the app are read from content/; remote ones are downloaded from the base URL into the
// cache folder under the data folder and read from there.
//
// Every operation answers a handle at once and completes in a later frame (a download in the
// frame after its last byte arrived). Loads of one location as one type share one operation
// and its bundles; handles are released explicitly and the last release unloads. Main thread.
class ContentSystem {
public:
    ContentSystem() = delete;

    // Where remote bundles are fetched from; empty (the default) means the catalog's
    // "remoteBaseUrl". A setting of the running host.
    static void SetRemoteBaseUrl(std::string url);
    static const std::string& RemoteBaseUrlSetting();
    // Downloads end in bounded time, each way with a connection error naming the cause:
    // - a download that receives less than the minimum rate (bytes a second) over the stall time
    //   (waiting for the answer or within the body) gives up; at least 1 s, 30 by default;
    // - none takes longer than its deadline: the floor plus the catalog's size at the minimum rate.
    // The minimum rate is at least 1 byte a second, 1024 by default; the floor at least 1 s, 60 by
    // default. Settings of the running host, read when a download starts.
    static void SetStallTimeout(int seconds);
    static int StallTimeout();
    static void SetMinimumDownloadRate(int bytesPerSecond);
    static int MinimumDownloadRate();
    static void SetDownloadDeadlineFloor(int seconds);
    static int DownloadDeadlineFloor();
    // The deadline in seconds of a download of that many bytes, with the settings as they are now.
    static int64_t DownloadDeadline(int64_t bytes);
    // What downloads use now.
    static std::string RemoteBaseUrl();
    static std::filesystem::path CacheFolder();
    // The catalog's locator; null when the catalog cannot be read.
    static std::shared_ptr<ResourceLocator> Locator();

    // The catalog: initialisation answers its locator; the catalog ships with the app, so the
    // update check answers no catalog and an update names no catalog it knows.
    static AsyncOperationHandle<std::shared_ptr<ResourceLocator>> InitializeAsync();
    static AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates();
    static AsyncOperationHandle<std::vector<std::shared_ptr<ResourceLocator>>> UpdateCatalogs(
        std::vector<std::string> catalogs);

    // The locations of a key (an address, a guid or a label), of every kind unless one is given;
    // an unknown key answers an empty list.
    static AsyncOperationHandle<std::vector<ResourceLocationPtr>> LoadResourceLocationsAsync(
        const std::string& key, std::optional<AssetKind> type = std::nullopt);
    static AsyncOperationHandle<std::vector<ResourceLocationPtr>> LoadResourceLocationsAsync(
        std::vector<std::string> keys, MergeMode mode, std::optional<AssetKind> type = std::nullopt);

    // The asset at the location as a T (see detail::MakeAsset).
    template <class T>
    static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(const ResourceLocationPtr& location);
    // The first location of the key that fits T; fails with InvalidKeyException when none does.
    template <class T>
    static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(const std::string& key);

    // A tracked copy of the template at the location: ReleaseInstance (or releasing the handle)
    // destroys the copy and releases the template.
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const ResourceLocationPtr& location,
                                                                   const glm::vec3& position, const glm::quat& rotation,
                                                                   Transform* parent = nullptr);
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const ResourceLocationPtr& location,
                                                                   Transform* parent = nullptr,
                                                                   bool instantiateInWorldSpace = false);
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const std::string& key, const glm::vec3& position,
                                                                   const glm::quat& rotation,
                                                                   Transform* parent = nullptr);
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const std::string& key, Transform* parent = nullptr,
                                                                   bool instantiateInWorldSpace = false);
    // False when the object is not a tracked instance.
    static bool ReleaseInstance(SceneObject* instance);

    // Drops the handle's reference; logs an error for an invalid handle.
    static void Release(const AsyncOperationHandle<>& handle);

    // Bytes still to download for the locations (their remote bundles not in the cache).
    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(std::vector<ResourceLocationPtr> locations);
    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& key);
    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
    // Fetches the missing remote bundles of the locations into the cache.
    static AsyncOperationHandle<> DownloadDependenciesAsync(std::vector<ResourceLocationPtr> locations);
    // Deletes the cached files of the locations' remote bundles that no operation uses.
    static void ClearDependencyCache(const std::vector<ResourceLocationPtr>& locations);

    // See detail::ChainOperation.
    template <class TOut, class TIn>
    static AsyncOperationHandle<TOut> CreateChainOperation(
        AsyncOperationHandle<TIn> input,
        std::function<AsyncOperationHandle<TOut>(const AsyncOperationHandle<TIn>&)> next);
    // Done at once: succeeded with the result, or failed when there is an error message.
    template <class T>
    static AsyncOperationHandle<T> CreateCompletedOperation(T result, const std::string& errorMessage = {});

private:
    static std::shared_ptr<detail::Operation> FindLoad(const ResourceLocationPtr& location, std::type_index type);
    static void StartLoad(const ResourceLocationPtr& location, std::type_index type,
                          const std::shared_ptr<detail::Operation>& op);
    // The first location of the key whose kind fits a T that is (not) a Template.
    static ResourceLocationPtr FindLocationFor(const std::string& key, bool templateType, bool anyKind);
};

template <class T>
AsyncOperationHandle<std::shared_ptr<T>> ContentSystem::LoadAssetAsync(const ResourceLocationPtr& location) {
    using Result = std::shared_ptr<T>;
    if (!location)
        return detail::FailedHandle<Result>(std::make_exception_ptr(OperationException("No location to load from.")));
    if (auto existing = FindLoad(location, typeid(T))) {
        existing->Acquire();
        return AsyncOperationHandle<Result>(std::static_pointer_cast<detail::TypedOperation<Result>>(existing));
    }
    auto op = std::make_shared<detail::AssetOperation<T>>(location);
    StartLoad(location, typeid(T), op);
    return AsyncOperationHandle<Result>(op);
}

template <class T>
AsyncOperationHandle<std::shared_ptr<T>> ContentSystem::LoadAssetAsync(const std::string& key) {
    constexpr bool isTemplate = std::is_same_v<T, Template>;
    constexpr bool anyKind = std::is_same_v<T, nlohmann::json>;
    ResourceLocationPtr location;
    try {
        location = FindLocationFor(key, isTemplate, anyKind);
    } catch (...) {
        return detail::FailedHandle<std::shared_ptr<T>>(std::current_exception());
    }
    if (!location) return detail::FailedHandle<std::shared_ptr<T>>(std::make_exception_ptr(InvalidKeyException(key)));
    return LoadAssetAsync<T>(location);
}

template <class TOut, class TIn>
AsyncOperationHandle<TOut> ContentSystem::CreateChainOperation(
    AsyncOperationHandle<TIn> input, std::function<AsyncOperationHandle<TOut>(const AsyncOperationHandle<TIn>&)> next) {
    auto op = std::make_shared<detail::ChainOperation<TOut, TIn>>(std::move(input), std::move(next));
    detail::Current().Track(op);
    return AsyncOperationHandle<TOut>(op);
}

template <class T>
AsyncOperationHandle<T> ContentSystem::CreateCompletedOperation(T result, const std::string& errorMessage) {
    return AsyncOperationHandle<T>(std::make_shared<detail::CompletedOperation<T>>(std::move(result), errorMessage));
}

}  // namespace Engine::RemoteContent
