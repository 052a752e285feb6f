/*
 * Turns a key, address, reference or asset pointer into a location, and works on that location
 * from then on. A single load first asks the shared handle registry for a finished result.
 * Otherwise it checks the cache, starts the operation, registers its handle, waits, and then
 * settles which handle stays. The completed load also records which location the asset came from,
 * and unloading by instance depends on that record. The typed instantiate templates are thin
 * layers over the untyped ones and pick a component from the copy. Functions that suspend copy
 * their reference arguments first when they still need them afterwards.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "AssetManager/AssetDownloadManager.h"
#include "AssetManager/BackgroundContentLoadingScope.h"
#include "AssetManager/ILoadingErrorResolver.h"
#include "AssetManager/IProgress.h"
#include "AssetManager/LoadHandleExtensions.h"
#include "AssetManager/LoadHandles.h"
#include "AssetManager/LocationKey.h"
#include "AssetManager/Progresses.h"
#include "AssetManager/ReleaseWhenDestroyed.h"
#include "AssetManager/ResourceLocations.h"
#include "AssetManager/Settings.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/ConfigAsset.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"

namespace Brannock::AssetManagement {

// The game's way to remote content: loads by key, reference or location with one shared handle
// per location (a second load answers at once, one Unload releases it), instantiations of
// templates (released when the copy is destroyed), and downloads of what is missing. Loads of
// content that is not in the cache pause the background downloader. Main thread.
//
// Progress reporters and resolvers are the caller's; a progress reporter must outlive the call.
class Assets {
public:
    using LocationPtr = Engine::RemoteContent::ResourceLocationPtr;

    // No instances: the class has no data members, and what its calls share sits behind Handles()
    // and DownloadManager().
    Assets() = delete;

    // The registry by location that LoadAsync reads before it starts an operation and fills right
    // after.
    static LoadHandles& Handles();
    // LoadAsync asks it whether the content is in the cache; the answer decides whether the load
    // needs the network.
    static AssetDownloadManager& DownloadManager();

    // ---- loading (T: Engine::Template, a config type, or nlohmann::json) ----

    template <class T>
    static Engine::Task<std::shared_ptr<T>> LoadAsync(const LocationKey& key, IProgress<float>* progress = nullptr,
                                                      Engine::CancellationToken token = {});
    // A missing location answers nothing.
    template <class T>
    static Engine::Task<std::shared_ptr<T>> LoadAsync(const LocationPtr& location, IProgress<float>* progress = nullptr,
                                                      Engine::CancellationToken token = {});
    // One after another, with a combined progress; a failure asks the resolver (when there is one).
    template <class T>
    static Engine::Task<std::vector<std::shared_ptr<T>>> LoadAsync(const std::vector<LocationKey>& keys,
                                                                   IProgress<float>* progress,
                                                                   std::shared_ptr<ILoadingErrorResolver> resolver,
                                                                   Engine::CancellationToken token = {});

    // ---- instantiating (the typed forms answer the copy's component T, or nothing) ----

    static Engine::Task<Engine::SceneObject*> InstantiateAsync(const std::string& address,
                                                               IProgress<float>* progress = nullptr,
                                                               Engine::CancellationToken token = {});
    static Engine::Task<Engine::SceneObject*> InstantiateAsync(const std::string& address, const glm::vec3& position,
                                                               const glm::quat& rotation, Engine::Transform* parent,
                                                               IProgress<float>* progress = nullptr,
                                                               Engine::CancellationToken token = {});
    static Engine::Task<Engine::SceneObject*> InstantiateAsync(const Engine::RemoteContent::AssetReference& reference,
                                                               IProgress<float>* progress = nullptr,
                                                               Engine::CancellationToken token = {});
    static Engine::Task<Engine::SceneObject*> InstantiateAsync(const Engine::RemoteContent::AssetReference& reference,
                                                               const glm::vec3& position, const glm::quat& rotation,
                                                               Engine::Transform* parent,
                                                               IProgress<float>* progress = nullptr,
                                                               Engine::CancellationToken token = {});
    // The only untyped form for a location. The short typed form fills in the zero position,
    // identity rotation and null parent itself.
    static Engine::Task<Engine::SceneObject*> InstantiateAsync(const LocationPtr& location, const glm::vec3& position,
                                                               const glm::quat& rotation, Engine::Transform* parent,
                                                               IProgress<float>* progress = nullptr,
                                                               Engine::CancellationToken token = {});

    // A null answer does not tell a missing copy from a copy that lacks T. Ask for
    // Engine::SceneObject when the difference matters, since ComponentOf hands the object through
    // unchanged for it.
    template <class T>
    static Engine::Task<T*> InstantiateAsync(const std::string& address, IProgress<float>* progress = nullptr,
                                             Engine::CancellationToken token = {});
    template <class T>
    static Engine::Task<T*> InstantiateAsync(const std::string& address, const glm::vec3& position,
                                             const glm::quat& rotation, Engine::Transform* parent,
                                             IProgress<float>* progress = nullptr,
                                             Engine::CancellationToken token = {});
    template <class T>
    static Engine::Task<T*> InstantiateAsync(const Engine::RemoteContent::AssetReference& reference,
                                             IProgress<float>* progress = nullptr,
                                             Engine::CancellationToken token = {});
    template <class T>
    static Engine::Task<T*> InstantiateAsync(const Engine::RemoteContent::AssetReference& reference,
                                             const glm::vec3& position, const glm::quat& rotation,
                                             Engine::Transform* parent, IProgress<float>* progress = nullptr,
                                             Engine::CancellationToken token = {});
    template <class T>
    static Engine::Task<T*> InstantiateAsync(const LocationPtr& location, IProgress<float>* progress = nullptr,
                                             Engine::CancellationToken token = {});
    template <class T>
    static Engine::Task<T*> InstantiateAsync(const LocationPtr& location, const glm::vec3& position,
                                             const glm::quat& rotation, Engine::Transform* parent,
                                             IProgress<float>* progress = nullptr,
                                             Engine::CancellationToken token = {});

    // A copy of an already loaded template; nothing when the location has none loaded.
    static Engine::SceneObject* Instantiate(const LocationPtr& location, const glm::vec3& position,
                                            const glm::quat& rotation, Engine::Transform* parent);
    // The reference must have been resolved before (see ResourceLocations::Get).
    template <class T>
    static T* Instantiate(const Engine::RemoteContent::AssetReference& reference, const glm::vec3& position,
                          const glm::quat& rotation, Engine::Transform* parent);
    template <class T>
    static T* Instantiate(const Engine::RemoteContent::AssetReference& reference, Engine::Transform* parent) {
        // glm::quat takes w first, so 1, 0, 0, 0 is the identity rotation.
        return Instantiate<T>(reference, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    }

    // ---- releasing: one Unload releases a location for every user of it ----

    // Nothing for a missing or destroyed asset or one the facade did not load.
    template <class T>
    static void Unload(const std::shared_ptr<T>& instance) {
        // An empty pointer becomes a null instance, which the overload below ignores. The caller's
        // shared_ptr is not reset.
        Unload(instance.get());
    }
    // Finds the location from the address of the instance, so it needs the record that LoadAsync
    // makes when a load completes.
    template <class T>
    static void Unload(const T* instance);
    static void Unload(const std::string& address);
    // Needed for string literals: without this overload the template above would match const char*
    // exactly and treat the text as an asset instance. A null pointer is replaced first, because a
    // std::string must not be built from null.
    static void Unload(const char* address) { Unload(std::string(address ? address : "")); }
    static void Unload(const Engine::RemoteContent::AssetReference& reference);
    static void Unload(const LocationPtr& location);

    // ---- the catalog (the game calls none of these) ----

    // Never fails: each failed attempt is logged; retryCount attempts (Settings::RetryCount by default).
    static Engine::Task<void> InitializeAsync(bool autoRetry, std::optional<int> retryCount = std::nullopt);
    static Engine::Task<void> CheckAndUpdateCatalogsAsync(bool autoRetry, std::optional<int> retryCount = std::nullopt);
    static Engine::Task<std::vector<std::string>> CheckForCatalogUpdates();
    static Engine::Task<void> UpdateCatalogs(std::vector<std::string> catalogs);

private:
    // Checks the caller's token and then the application's exit token, so a load is refused during
    // shutdown even when the caller passed the default token.
    static void ThrowIfCancelled(const Engine::CancellationToken& token) {
        token.ThrowIfCancellationRequested();
        Engine::Tasks::ApplicationExitToken().ThrowIfCancellationRequested();
    }
    // After a load: keeps exactly one handle of the location in the registry (see the .cpp).
    static void KeepOneHandle(const LocationPtr& location, const Engine::RemoteContent::AsyncOperationHandle<>& handle,
                              const std::shared_ptr<const void>& ticket);
    // The position and rotation are values, not references, so they do not depend on the caller's
    // variables while the task is suspended.
    static Engine::Task<Engine::SceneObject*> InstantiateAt(LocationPtr location, glm::vec3 position,
                                                            glm::quat rotation, Engine::Ref<Engine::Transform> parent,
                                                            bool hasParent, IProgress<float>* progress,
                                                            Engine::CancellationToken token);
    // Maps a copy to what the typed forms answer. The branch is chosen at compile time, so
    // GetComponent is never instantiated with SceneObject itself; a null object gives null in both
    // branches.
    template <class T>
    static T* ComponentOf(Engine::SceneObject* object) {
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : nullptr;
        }
    }
};

// ---- templates ----

template <class T>
Engine::Task<std::shared_ptr<T>> Assets::LoadAsync(const LocationKey& keyRef, IProgress<float>* progress,
                                                   Engine::CancellationToken token) {
    // Copied before the first suspension. A coroutine keeps a reference parameter as a reference,
    // and a temporary key is gone once the caller's full expression ends.
    LocationKey key = keyRef;
    auto location = co_await ResourceLocations::GetAsync(key);
    // A key that resolves to no location is not an error here: the location overload answers null
    // for it.
    co_return co_await LoadAsync<T>(location, progress, token);
}

// Two loads of one location can overlap, because this function suspends between its first look at
// the registry and the moment it registers its own handle. The ticket and KeepOneHandle exist for
// that case; keep both when changing the order of the steps.
template <class T>
Engine::Task<std::shared_ptr<T>> Assets::LoadAsync(const LocationPtr& locationRef, IProgress<float>* progress,
                                                   Engine::CancellationToken token) {
    namespace RC = Engine::RemoteContent;
    LocationPtr location = locationRef;
    // Comes before the cancellation check, so a missing location answers null even when the token
    // is already cancelled.
    if (!location) co_return nullptr;
    // Comes before the registry lookup, so a cancelled caller gets the exception even when the
    // asset is already loaded.
    ThrowIfCancelled(token);
    if (auto loaded = Handles().GetResult<T>(location)) {
        // No wait runs on this path, so the reporter would otherwise never hear that the load is
        // complete.
        if (progress) progress->Report(1.0f);
        co_return loaded;
    }
    // Asked before the operation starts, so it describes the cache as this load found it. The one
    // answer steers the loading scope, the reachability check and the wait below.
    const bool downloaded = co_await DownloadManager().IsDownloaded(location, token);
    auto handle = RC::ContentSystem::LoadAssetAsync<T>(location);
    // Stays open until this coroutine's locals are destroyed, on a normal return as well as on an
    // exception. Content that is in the cache passes false, so only loads that need the network
    // ask the background downloader to pause.
    BackgroundContentLoadingScope scope(!downloaded);
    // Names this load in the registry, so that it can tell afterwards whether another load of the
    // location replaced its entry. An entry that holds this very operation already (another load
    // of the location finished meanwhile) is kept as it is.
    auto ticket = std::make_shared<const char>('\0');
    // Looked up only now, after the await above, during which another load of the location may
    // have registered a handle. Comparing operations and not just validity tells that load's
    // shared operation from an older one.
    auto held = Handles().HandleOf(location);
    if (!held.IsValid() || held.Operation() != handle.Operation()) Handles().Add(location, handle, ticket);
    // Named, not a temporary of the await: the compiler destroys capturing lambda temporaries of
    // an await expression twice.
    std::function<void(const std::shared_ptr<T>&)> record = [location](const std::shared_ptr<T>& loaded) {
        // Ties the asset to its location, which is what lets Unload find the location from a
        // pointer alone. The location is captured by value, so the callback does not rely on this
        // coroutine's frame.
        ResourceLocations::AddLocation(loaded, location);
    };
    // The reachability check is on only for content that must be downloaded, so cached content can
    // be loaded without a connection. For example, downloaded == true gives
    // SetCheckInternetReachability(false) and SetIsDownloaded(true).
    auto wait = LoadHandleExtensions::Handle(handle)
                    .SetProgress(progress)
                    .SetCancellationToken(token)
                    .SetCheckInternetReachability(!downloaded)
                    .SetIsDownloaded(downloaded)
                    .SetTimeOut(Settings::Timeout())
                    .SetOnComplete(record)
                    .WaitAsync();
    // An exception from the wait leaves the coroutine here, so the registry step below runs only
    // for loads that completed.
    auto asset = co_await wait;
    // Has to follow the wait: only then can the ticket show whether an overlapping load replaced
    // this load's entry in the meantime.
    KeepOneHandle(location, handle, ticket);
    co_return asset;
}

// Loads strictly in key order, and the first error that is not retried ends the whole batch with
// an exception instead of a partial result. Assets loaded before it keep their registered handles,
// so repeating the batch can take them from the registry.
template <class T>
Engine::Task<std::vector<std::shared_ptr<T>>> Assets::LoadAsync(const std::vector<LocationKey>& keysRef,
                                                                IProgress<float>* progress,
                                                                std::shared_ptr<ILoadingErrorResolver> resolver,
                                                                Engine::CancellationToken token) {
    // The loop reads the keys after suspensions, when the caller's vector may no longer exist.
    std::vector<LocationKey> keys = keysRef;
    ThrowIfCancelled(token);
    // Sized up front so that slot i always belongs to key i. A key without a location leaves null
    // in its slot, and the positions of the others do not shift.
    std::vector<std::shared_ptr<T>> result(keys.size());
    Progresses progresses("main", progress, static_cast<int>(keys.size()));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Repeats the same key until it loads; the other ways out are exceptions.
        while (true) {
            // Carries the error out of the handler, because co_await is not allowed inside a catch
            // block and the resolver has to be awaited.
            std::exception_ptr error;
            try {
                // Children are named by index, so a retry of key 3 gets the existing child "3"
                // back instead of adding another share to the total.
                IProgress<float>* child = progresses.GetOrCreate(std::to_string(i));
                auto load = LoadAsync<T>(keys[i], child, token);
                result[i] = co_await load;
                break;
            } catch (const Engine::OperationCanceledException&) {
                // Must stand before the general handler, as handlers are tried in order. A
                // cancellation therefore never reaches the resolver and is never retried.
                throw;
            } catch (...) {
                error = std::current_exception();
            }
            // Without a resolver the first failure reaches the caller as the original exception.
            if (!resolver) std::rethrow_exception(error);
            // One resolver serves the whole batch, so a count inside it is shared by the keys.
            // With an AutoRetryErrorResolver of 2, one failure of the first key and one of the
            // second use up the retries, and the next failure of either key cancels the batch.
            const LoadingErrorResolve answer = co_await resolver->GetResolve();
            if (answer == LoadingErrorResolve::Retry) continue;
            // The caller sees a cancellation, not the error that led to it.
            if (answer == LoadingErrorResolve::Cancel) throw Engine::OperationCanceledException();
            // Reached only for a value that is neither Retry nor Cancel; it keeps such an answer
            // from looping on the same key without a decision.
            throw std::out_of_range("The error resolver answered an unknown LoadingErrorResolve.");
        }
    }
    co_return result;
}

template <class T>
Engine::Task<T*> Assets::InstantiateAsync(const std::string& address, IProgress<float>* progress,
                                          Engine::CancellationToken token) {
    // Not a recursion: T cannot be deduced from the arguments, so a call without explicit template
    // arguments can only pick the untyped overload. The other typed forms rely on the same rule.
    co_return ComponentOf<T>(co_await InstantiateAsync(address, progress, token));
}

template <class T>
Engine::Task<T*> Assets::InstantiateAsync(const std::string& address, const glm::vec3& position,
                                          const glm::quat& rotation, Engine::Transform* parent,
                                          IProgress<float>* progress, Engine::CancellationToken token) {
    co_return ComponentOf<T>(co_await InstantiateAsync(address, position, rotation, parent, progress, token));
}

template <class T>
Engine::Task<T*> Assets::InstantiateAsync(const Engine::RemoteContent::AssetReference& reference,
                                          IProgress<float>* progress, Engine::CancellationToken token) {
    co_return ComponentOf<T>(co_await InstantiateAsync(reference, progress, token));
}

template <class T>
Engine::Task<T*> Assets::InstantiateAsync(const Engine::RemoteContent::AssetReference& reference,
                                          const glm::vec3& position, const glm::quat& rotation,
                                          Engine::Transform* parent, IProgress<float>* progress,
                                          Engine::CancellationToken token) {
    co_return ComponentOf<T>(co_await InstantiateAsync(reference, position, rotation, parent, progress, token));
}

template <class T>
Engine::Task<T*> Assets::InstantiateAsync(const LocationPtr& location, IProgress<float>* progress,
                                          Engine::CancellationToken token) {
    // Calls the full untyped form directly, with the identity rotation written w first and no
    // parent.
    co_return ComponentOf<T>(co_await InstantiateAsync(location, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                                       nullptr, progress, token));
}

template <class T>
Engine::Task<T*> Assets::InstantiateAsync(const LocationPtr& location, const glm::vec3& position,
                                          const glm::quat& rotation, Engine::Transform* parent,
                                          IProgress<float>* progress, Engine::CancellationToken token) {
    co_return ComponentOf<T>(co_await InstantiateAsync(location, position, rotation, parent, progress, token));
}

template <class T>
T* Assets::Instantiate(const Engine::RemoteContent::AssetReference& reference, const glm::vec3& position,
                       const glm::quat& rotation, Engine::Transform* parent) {
    // Nothing is awaited: the lookup and the copy both happen within this call. When the untyped
    // form makes no copy, ComponentOf passes the null on.
    return ComponentOf<T>(Instantiate(ResourceLocations::Get(reference), position, rotation, parent));
}

template <class T>
void Assets::Unload(const T* instance) {
    if (!instance) return;
    // Only engine types have IsDestroyed. The test is made at compile time because a plain type
    // such as nlohmann::json would not compile with the call.
    if constexpr (std::is_base_of_v<Engine::ConfigAsset, T> || std::is_base_of_v<Engine::Object, T>) {
        if (instance->IsDestroyed()) return;
    }
    // Only the address is passed on and the type is lost, so the pointer must be to the loaded
    // asset itself and not to a part of it.
    Unload(ResourceLocations::Get(static_cast<const void*>(instance)));
}

}  // namespace Brannock::AssetManagement
