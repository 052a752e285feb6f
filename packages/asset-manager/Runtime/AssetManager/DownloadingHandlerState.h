/*
 * The stages of a download handler, which starts at None.
 */
#pragma once

#include <cstdint>

namespace Brannock::AssetManagement {

enum class DownloadingHandlerState : int32_t {
    None = 0,
    InProgress = 1,
    Completed = 2,
    Failed = 3,
};

}  // namespace Brannock::AssetManagement
