/*
 * Downloads the content that assets depend on, whether they are given as a key, a reference, a
 * location or a list. The overloads turn their input into locations step by step and all end in
 * the one that takes a list of locations. That one drops the empty entries, picks the default
 * resolver and calls the download manager, so a rule for all downloads belongs there.
 */
#include "Scripts/Utility/AssetManagement/ContentDelivery.h"

#include <algorithm>
#include <utility>

#include "AssetManager/Assets.h"
#include "Engine/Core/Debug.h"
#include "Scripts/Utility/AssetManagement/ConnectionLostResolver.h"

namespace Geartide::Utility::AssetManagement {

using Brannock::AssetManagement::AssetKey;

// Progress is a plain pointer handed on from overload to overload, so a caller that passes one
// must keep it alive until the task is done.
Engine::Task<void> ContentDelivery::DownloadDependenciesAsync(AssetKey key, Engine::CancellationToken token,
                                                              Progress* progress, Resolver resolver) {
    Location location = co_await key.GetResourceLocation();
    co_await DownloadDependenciesAsync(std::move(location), std::move(token), progress, std::move(resolver));
}

Engine::Task<void> ContentDelivery::DownloadDependenciesAsync(Engine::RemoteContent::AssetReference reference,
                                                              Engine::CancellationToken token, Progress* progress,
                                                              Resolver resolver) {
    if (!reference.RuntimeKeyIsValid()) {
        // An invalid reference ends in a warning and a normally completed task, so the caller
        // cannot tell it from a finished download.
        Engine::Debug::LogWarning("Found invalid reference " + reference.RuntimeKey());
        co_return;
    }
    co_await DownloadDependenciesAsync(AssetKey::From(std::move(reference)), std::move(token), progress,
                                       std::move(resolver));
}

Engine::Task<void> ContentDelivery::DownloadDependenciesAsync(Location location, Engine::CancellationToken token,
                                                              Progress* progress, Resolver resolver) {
    // Nothing is left to do after the call, so its task is returned directly instead of being
    // awaited in another coroutine.
    return DownloadDependenciesAsync(std::vector<Location>{std::move(location)}, std::move(token), progress,
                                     std::move(resolver));
}

Engine::Task<void> ContentDelivery::DownloadDependenciesAsync(
    std::vector<Engine::RemoteContent::AssetReference> references, Engine::CancellationToken token,
    Progress* progress, Resolver resolver) {
    std::vector<Location> locations;
    locations.reserve(references.size());
    // Locations are looked up one after another, which keeps them in the order of the references.
    // The token and the progress are first passed on when the last lookup is done.
    for (auto& reference : references)
        locations.push_back(co_await AssetKey::From(std::move(reference)).GetResourceLocation());
    co_await DownloadDependenciesAsync(std::move(locations), std::move(token), progress, std::move(resolver));
}

Engine::Task<void> ContentDelivery::DownloadDependenciesAsync(std::vector<Location> locations,
                                                              Engine::CancellationToken token, Progress* progress,
                                                              Resolver resolver) {
    // A null location stands for an entry with nothing to load. Of three locations with the second
    // null, two go on to the download manager.
    std::erase(locations, nullptr);
    // With nothing left the task completes at once, without a resolver or a call to the download
    // manager.
    if (locations.empty()) co_return;
    // The overloads pass an empty resolver through unchanged, so this one line sets the default
    // for them all: retry, after the connection-lost message when offline.
    if (!resolver) resolver = std::make_shared<ConnectionLostResolver>();
    // The list is a parameter of this coroutine and therefore lives until the awaited download has
    // ended.
    co_await Brannock::AssetManagement::Assets::DownloadManager().DownloadDependenciesAsync(
        locations, std::move(token), progress, std::move(resolver));
}

}  // namespace Geartide::Utility::AssetManagement
