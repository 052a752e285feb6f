/*
 * Answers key-to-location lookups from one shared map, falling back to the content system or a
 * locator on a miss. Asynchronous single-key lookups and address lookups store what they find, so
 * later calls with that key are answered from the map. Loaded assets share the map under keys made
 * from their memory address, held weakly so that a record keeps no asset alive. Label queries
 * bypass the map and go through Query.
 */
#include "AssetManager/ResourceLocations.h"

#include <stdexcept>
#include <unordered_map>

#include "AssetManager/LoadHandleExtensions.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/RemoteContent/ContentSystem.h"

namespace Brannock::AssetManagement {

namespace RC = Engine::RemoteContent;

namespace {
struct Entry {
    RC::ResourceLocationPtr location;
    std::weak_ptr<const void> asset;  // set for loaded assets: their address may be reused once freed
};

struct State {
    std::unordered_map<LocationKey, Entry, LocationKeyHash> locations;
    std::shared_ptr<RC::ResourceLocator> locator;
};

State& Run() {
    static Engine::HostLocal<State> state;
    return state.Get();
}

// Returns the stored location or nullptr, and drops an asset entry whose object is gone.
RC::ResourceLocationPtr Find(const LocationKey& key) {
    auto& map = Run().locations;
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    // The kind test matters: entries for addresses and references hold an empty weak_ptr, which
    // counts as expired, and would otherwise be erased on their first lookup.
    if (key.GetKind() == LocationKey::Kind::Asset && it->second.asset.expired()) {
        map.erase(it);
        return nullptr;
    }
    return it->second.location;
}

// The list must not be empty, since back() has no element to return then; GetAsync checks this
// before calling.
RC::ResourceLocationPtr Choose(const std::vector<RC::ResourceLocationPtr>& list) {
    for (const auto& location : list)
        if (location->IsSceneObject()) return location;
    return list.back();
}

// Needs at least one key. With several, the intersection keeps locations that carry them all: "a"
// and "b" leave out a location labelled just "a".
Engine::Task<std::vector<RC::ResourceLocationPtr>> Query(std::vector<std::string> keys) {
    auto handle = keys.size() == 1 ? RC::ContentSystem::LoadResourceLocationsAsync(keys.front())
                                   : RC::ContentSystem::LoadResourceLocationsAsync(keys, RC::MergeMode::Intersection);
    co_return co_await LoadHandleExtensions::Handle(handle)
        .SetReleaseHandle(true)
        .SetCheckInternetReachability(false)
        .WaitAsync();
}
}  // namespace

Engine::Task<RC::ResourceLocationPtr> ResourceLocations::GetAsync(const LocationKey& keyRef) {
    // The copy lives in the coroutine frame, because the caller's key may be gone by the time the
    // wait ends and the key is used again to store the answer.
    LocationKey key = keyRef;
    if (auto hit = Find(key)) co_return hit;
    auto handle = RC::ContentSystem::LoadResourceLocationsAsync(key.RuntimeKey());
    auto list = co_await LoadHandleExtensions::Handle(handle)
                    .SetReleaseHandle(true)
                    .SetCheckInternetReachability(false)
                    .WaitAsync();
    if (list.empty()) co_return nullptr;
    auto chosen = Choose(list);
    // Another call for the same key may have stored its answer during the wait; the one that
    // finishes last replaces it.
    Run().locations.insert_or_assign(key, Entry{chosen, {}});
    co_return chosen;
}

Engine::Task<std::vector<RC::ResourceLocationPtr>> ResourceLocations::GetAsync(const RC::AssetLabelReference& label) {
    return Query({label.labelString});
}

Engine::Task<std::vector<RC::ResourceLocationPtr>> ResourceLocations::GetAsync(
    const std::vector<RC::AssetLabelReference>& labels) {
    std::vector<std::string> texts;
    for (const auto& label : labels) texts.push_back(label.labelString);
    // The local list may die on return: the called overload is no coroutine and hands Query its
    // own copy.
    return GetAsync(texts);
}

Engine::Task<std::vector<RC::ResourceLocationPtr>> ResourceLocations::GetAsync(const std::vector<std::string>& labels) {
    // Query needs a key, so an empty label list is answered here with a finished, empty result.
    if (labels.empty()) return Engine::Task<std::vector<RC::ResourceLocationPtr>>::FromResult({});
    return Query(labels);
}

RC::ResourceLocationPtr ResourceLocations::Get(const std::string& address) {
    if (auto hit = Find(address)) return hit;
    auto locator = Run().locator;
    if (!locator) locator = RC::ContentSystem::Locator();
    std::vector<RC::ResourceLocationPtr> found;
    if (!locator || !locator->Locate(address, std::nullopt, found)) {
        Engine::Debug::LogError("Wasn't able to find ResourceLocation for " + address +
                                ". Check that the asset is listed under this address in the content catalog.");
        return nullptr;
    }
    // Relies on Locate having added at least one location when it returns true. Unlike Choose,
    // this gives no preference to scene objects.
    auto chosen = found.back();
    Run().locations.insert_or_assign(LocationKey(address), Entry{chosen, {}});
    return chosen;
}

// Reads the map without querying or filling it, so GetAsync with an equal key must have found a
// location beforehand.
RC::ResourceLocationPtr ResourceLocations::Get(const RC::AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) return nullptr;
    if (auto hit = Find(reference)) return hit;
    Engine::Debug::LogError("Existing resource location for " + reference.RuntimeKey() +
                            " not found. You have to preload it first to use GetResourceLocationAsync.");
    throw std::logic_error("The method or operation is not implemented.");
}

RC::ResourceLocationPtr ResourceLocations::Get(const void* asset) {
    if (!asset) return nullptr;
    return Find(LocationKey::OfAsset(asset));
}

void ResourceLocations::AddAssetLocation(std::shared_ptr<const void> asset, RC::ResourceLocationPtr location,
                                         const std::string& text) {
    if (!asset) return;
    auto key = LocationKey::OfAsset(asset.get());
    // Find also clears a record left by a freed asset, so a new object at the same address is
    // accepted and just a live duplicate is refused.
    if (Find(key)) {
        Engine::Debug::LogWarning("[ResourceLocations] Location for " + text + " already exists.");
        return;
    }
    Run().locations.insert_or_assign(key, Entry{std::move(location), asset});
}

void ResourceLocations::RemoveLocation(const void* asset) {
    if (!asset) return;
    Run().locations.erase(LocationKey::OfAsset(asset));
}

// Locations already stored stay as they are; the new locator serves addresses that miss the map.
// Passing null brings back the content system's own.
void ResourceLocations::SetResourceLocator(std::shared_ptr<RC::ResourceLocator> locator) {
    Run().locator = std::move(locator);
}

}  // namespace Brannock::AssetManagement
