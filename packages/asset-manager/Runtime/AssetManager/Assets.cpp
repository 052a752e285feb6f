/*
 * Instantiates remote content, unloads it and keeps the content system's catalogs up to date. The
 * load handles and the download manager live in one shared State. The asynchronous overloads
 * resolve their key to a location and meet in InstantiateAt, which checks the cache, downloads if
 * needed and creates the instance; Instantiate instead copies a template the registry already has.
 * InitializeAsync hands the locator to ResourceLocations, the class that the address and reference
 * overloads ask for locations.
 */
#include "AssetManager/Assets.h"

#include "AssetManager/InternetReachabilityException.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"

namespace Brannock::AssetManagement {

namespace RC = Engine::RemoteContent;

namespace {
// Made on first use in a run, in this order.
struct State {
    // Members are destroyed in reverse order, so the download manager goes before the handles.
    LoadHandles loadHandles;
    AssetDownloadManager downloadManager;
};

State& Run() {
    static Engine::HostLocal<State> state;
    return state.Get();
}

// The glm constructor takes w first, so this is w = 1, no rotation.
const glm::quat Identity(1.0f, 0.0f, 0.0f, 0.0f);
}  // namespace

LoadHandles& Assets::Handles() { return Run().loadHandles; }
AssetDownloadManager& Assets::DownloadManager() { return Run().downloadManager; }

// Two loads of one location may overlap: the second finds the first still loading, starts its own
// load and takes the registry entry. The content system shares one operation between them, and
// each load holds its own reference on it, so the registry must end up holding exactly one: a load
// whose entry is not the registry's gives its reference back when the registry holds the same
// operation, and becomes the registry's entry when the registry has none left (the other load
// failed or was cancelled).
void Assets::KeepOneHandle(const LocationPtr& location, const RC::AsyncOperationHandle<>& handle,
                           const std::shared_ptr<const void>& ticket) {
    auto& handles = Handles();
    // The ticket tells loads of one location apart. A match means the registry's entry is this
    // load's own, so its reference is the one to keep.
    if (handles.Contains(location) && handles.OwnerOf(location) == ticket.get()) return;
    if (!handle.IsValid()) return;
    auto held = handles.HandleOf(location);
    // No usable entry is left, so this load's reference goes into the registry and is not
    // released.
    if (!held.IsValid()) {
        handles.Add(location, handle, ticket);
        return;
    }
    // Two overlapping loads hold two references on one operation; releasing this one leaves the
    // one the registry stands for.
    if (held.Operation() == handle.Operation()) RC::ContentSystem::Release(handle);
}

Engine::Task<Engine::SceneObject*> Assets::InstantiateAsync(const std::string& address, IProgress<float>* progress,
                                                            Engine::CancellationToken token) {
    return InstantiateAsync(address, glm::vec3(0.0f), Identity, nullptr, progress, std::move(token));
}

Engine::Task<Engine::SceneObject*> Assets::InstantiateAsync(const std::string& addressRef, const glm::vec3& position,
                                                            const glm::quat& rotation, Engine::Transform* parentRaw,
                                                            IProgress<float>* progress,
                                                            Engine::CancellationToken token) {
    std::string address = addressRef;
    // A parent destroyed during the awaits makes this Ref test false, just like no parent at all;
    // hasParent remembers which it was.
    Engine::Ref<Engine::Transform> parent(parentRaw);
    const bool hasParent = parentRaw != nullptr;
    glm::vec3 at = position;
    glm::quat turn = rotation;
    auto location = co_await ResourceLocations::GetAsync(address);
    if (!location) throw RC::InvalidKeyException(address);
    co_return co_await InstantiateAt(location, at, turn, parent, hasParent, progress, token);
}

Engine::Task<Engine::SceneObject*> Assets::InstantiateAsync(const RC::AssetReference& reference,
                                                            IProgress<float>* progress,
                                                            Engine::CancellationToken token) {
    return InstantiateAsync(reference, glm::vec3(0.0f), Identity, nullptr, progress, std::move(token));
}

Engine::Task<Engine::SceneObject*> Assets::InstantiateAsync(const RC::AssetReference& referenceRef,
                                                            const glm::vec3& position, const glm::quat& rotation,
                                                            Engine::Transform* parentRaw, IProgress<float>* progress,
                                                            Engine::CancellationToken token) {
    RC::AssetReference reference = referenceRef;
    Engine::Ref<Engine::Transform> parent(parentRaw);
    const bool hasParent = parentRaw != nullptr;
    glm::vec3 at = position;
    glm::quat turn = rotation;
    auto location = co_await ResourceLocations::GetAsync(reference);
    if (!location) throw RC::InvalidKeyException(reference.RuntimeKey());
    co_return co_await InstantiateAt(location, at, turn, parent, hasParent, progress, token);
}

Engine::Task<Engine::SceneObject*> Assets::InstantiateAsync(const LocationPtr& location, const glm::vec3& position,
                                                            const glm::quat& rotation, Engine::Transform* parent,
                                                            IProgress<float>* progress,
                                                            Engine::CancellationToken token) {
    // Not a coroutine: position and rotation are copied into InstantiateAt's by-value parameters
    // before this returns, so the caller's objects need not outlive the call.
    return InstantiateAt(location, position, rotation, Engine::Ref<Engine::Transform>(parent), parent != nullptr,
                         progress, std::move(token));
}

Engine::Task<Engine::SceneObject*> Assets::InstantiateAt(LocationPtr location, glm::vec3 position, glm::quat rotation,
                                                         Engine::Ref<Engine::Transform> parent, bool hasParent,
                                                         IProgress<float>* progress, Engine::CancellationToken token) {
    ThrowIfCancelled(token);
    if (!location) throw RC::OperationException("Nothing to instantiate: the key has no content.");
    auto& manager = DownloadManager();
    // Asked once and used for every later choice: the background loading scope, the download and
    // the wait settings below. Content already cached is instantiated without a reachability
    // check.
    const bool downloaded = co_await manager.IsDownloaded(location, token);
    // Made before the download and alive to the end of the function, so it spans the instantiation
    // too.
    BackgroundContentLoadingScope scope(!downloaded);
    // Three arguments choose the plain download, so the first error ends the whole call with no
    // retry.
    if (!downloaded) co_await manager.DownloadDependenciesAsync(location, token, progress);
    // Tested after the awaits and right before use; otherwise a destroyed parent would be passed
    // on as null and the instance would be made without one.
    if (hasParent && !parent) throw Engine::MissingReferenceException("The parent of the new instance was destroyed.");
    auto handle = RC::ContentSystem::InstantiateAsync(location, position, rotation, parent.Get());
    Engine::Ref<Engine::SceneObject> instance = co_await LoadHandleExtensions::Handle(handle)
                                                    .SetProgress(progress)
                                                    .SetCancellationToken(token)
                                                    .SetCheckInternetReachability(!downloaded)
                                                    .SetTimeOut(Settings::Timeout())
                                                    .SetIsDownloaded(downloaded)
                                                    .WaitAsync();
    // The token may be cancelled while the instance is being finished. ReleaseWhenDestroyed is not
    // attached yet, so the instance is released by hand.
    if (token.IsCancellationRequested()) {
        RC::ContentSystem::ReleaseInstance(instance.Get());
        throw Engine::OperationCanceledException();
    }
    Engine::SceneObject* made = instance.Get();
    if (!made) throw RC::OperationException("The new instance was destroyed before it could be handed over.");
    made->AddComponent<ReleaseWhenDestroyed>();
    co_return made;
}

Engine::SceneObject* Assets::Instantiate(const LocationPtr& location, const glm::vec3& position,
                                         const glm::quat& rotation, Engine::Transform* parent) {
    // Starts no load: a location without a template result in the registry gives null.
    auto original = Handles().GetResult<Engine::Template>(location);
    if (!original) return nullptr;
    Engine::SceneObject* copy = original->Instantiate(position, rotation, parent);
    if (copy) copy->AddComponent<ReleaseWhenDestroyed>();
    return copy;
}

void Assets::Unload(const std::string& address) {
    if (address.empty()) return;
    Unload(ResourceLocations::Get(address));
}

void Assets::Unload(const RC::AssetReference& reference) { Unload(ResourceLocations::Get(reference)); }

void Assets::Unload(const LocationPtr& location) {
    if (!location) return;
    auto& handles = Handles();
    if (handles.Contains(location)) {
        auto handle = handles.HandleOf(location);
        // An entry whose handle is no longer valid has nothing to release, so only the entry goes.
        if (!handle.IsValid()) {
            handles.Remove(location);
            return;
        }
        // Still loading (or gone): nothing to release yet, the entry stays.
        auto asset = handle.AssetResult();
        if (!asset || handle.IsAssetDestroyed()) return;
        // Must come before the release: the location is removed by its asset pointer, which is
        // read from the handle while that still holds the asset.
        ResourceLocations::RemoveLocation(asset.get());
    }
    handles.Release(location);
}

Engine::Task<void> Assets::InitializeAsync(bool autoRetry, std::optional<int> retryCount) {
    // The count is the total number of attempts: 3 gives up to three with autoRetry and one
    // without. 0 makes none, and a negative count moves away from 0, so attempts go on until one
    // succeeds.
    int count = retryCount.value_or(Settings::RetryCount);
    while (count != 0) {
        try {
            auto locator = co_await LoadHandleExtensions::Handle(RC::ContentSystem::InitializeAsync())
                               .SetReleaseHandle(true)
                               .SetCheckInternetReachability(false)
                               .WaitAsync();
            ResourceLocations::SetResourceLocator(locator);
            co_return;
        } catch (const std::exception& e) {
            // The error is logged and not rethrown, so the task ends normally even when the last
            // attempt fails.
            Engine::Debug::LogError(e.what());
        }
        if (!autoRetry) co_return;
        --count;
    }
}

Engine::Task<void> Assets::CheckAndUpdateCatalogsAsync(bool autoRetry, std::optional<int> retryCount) {
    int count = retryCount.value_or(Settings::RetryCount);
    while (count != 0) {
        bool stop = false;
        try {
            // Check and update share one try block, so a failed update starts over with a new
            // check and a fresh list.
            auto catalogs = co_await CheckForCatalogUpdates();
            co_await UpdateCatalogs(std::move(catalogs));
            co_return;
        } catch (const InternetReachabilityException& e) {
            Engine::Debug::LogError(e.what());
            // A failed reachability check ends the loop even with autoRetry.
            stop = true;
        } catch (const std::exception& e) {
            // Other errors stop the loop only without autoRetry; otherwise the next attempt
            // follows at once, without a pause.
            if (!autoRetry) {
                Engine::Debug::LogError(e.what());
                stop = true;
            }
        }
        if (stop) co_return;
        --count;
    }
}

Engine::Task<std::vector<std::string>> Assets::CheckForCatalogUpdates() {
    return LoadHandleExtensions::Handle(RC::ContentSystem::CheckForCatalogUpdates())
        .SetCheckInternetReachability(true)
        .SetTimeOut(Settings::Timeout())
        .SetReleaseHandle(true)
        .WaitAsync();
}

Engine::Task<void> Assets::UpdateCatalogs(std::vector<std::string> catalogs) {
    // An empty list means nothing to update, so no request is made and no reachability check is
    // needed.
    if (catalogs.empty()) co_return;
    co_await LoadHandleExtensions::Handle(RC::ContentSystem::UpdateCatalogs(std::move(catalogs)))
        .SetReleaseHandle(true)
        .SetCheckInternetReachability(true)
        .SetTimeOut(Settings::Timeout())
        .WaitAsync();
}

}  // namespace Brannock::AssetManagement
