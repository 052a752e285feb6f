// Feeds arbitrary bytes to the asset-management config's reader: it either refuses the parsed tree
// with an exception or reads it.

#include <cstdint>

#include "FuzzHost.h"
#include "AssetManager/AssetManagementConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost();  // the reader runs as in the game, under a host
    const auto doc = FuzzJson(data, size);
    if (!doc) return 0;
    TryRead([&] { Brannock::AssetManagement::AssetManagementConfig().FromJson(*doc); });
    return 0;
}
