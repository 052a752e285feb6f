#pragma once

#include <cstdint>

namespace Brannock::AssetManagement {

// The answer to a failed load or download.
enum class LoadingErrorResolve : int32_t {
    Retry = 0,
    Cancel = 1,
};

}  // namespace Brannock::AssetManagement
