/*
 * Looks up many keys at once: each gets its own task, which appends to a shared bag that is copied
 * out after all have finished.
 */
#include "AssetManager/AssetKeyCollectionExtensions.h"

#include <memory>

#include "Engine/Async/Tasks.h"

namespace Brannock::AssetManagement {

namespace RC = Engine::RemoteContent;

namespace {
using Bag = std::vector<RC::ResourceLocationPtr>;

// Shared ownership keeps the bag alive for a lookup that outlasts the calling coroutine.
Engine::Task<void> Collect(AssetKey key, std::shared_ptr<Bag> bag) {
    if (!key.IsValid()) co_return;
    bag->push_back(co_await key.GetResourceLocation());
}
}  // namespace

Engine::Task<std::vector<RC::ResourceLocationPtr>> AssetKeyCollectionExtensions::GetResourceLocations(
    const std::vector<AssetKey>& keysRef) {
    std::vector<AssetKey> keys = keysRef;
    auto bag = std::make_shared<Bag>();
    std::vector<Engine::Task<void>> tasks;
    tasks.reserve(keys.size());
    for (const auto& key : keys) tasks.push_back(Collect(key, bag));
    co_await Engine::Tasks::WhenAll(tasks);
    co_return *bag;
}

}  // namespace Brannock::AssetManagement
