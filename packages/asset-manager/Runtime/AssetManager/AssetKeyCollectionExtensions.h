#pragma once

#include <vector>

#include "AssetManager/AssetKey.h"

namespace Brannock::AssetManagement {

class AssetKeyCollectionExtensions {
public:
    AssetKeyCollectionExtensions() = delete;

    // The locations of the valid keys, all asked at once, in the order the answers came; a key
    // without content adds an empty entry. The first failure fails the whole call.
    static Engine::Task<std::vector<Engine::RemoteContent::ResourceLocationPtr>> GetResourceLocations(
        const std::vector<AssetKey>& keys);
};

}  // namespace Brannock::AssetManagement
