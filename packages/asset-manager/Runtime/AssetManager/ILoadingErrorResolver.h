#pragma once

#include "AssetManager/LoadingErrorResolve.h"
#include "Engine/Async/Task.h"

namespace Brannock::AssetManagement {

// Asked after a failed load or download whether to try again; the caller waits for the answer.
class ILoadingErrorResolver {
public:
    virtual ~ILoadingErrorResolver() = default;
    virtual Engine::Task<LoadingErrorResolve> GetResolve() = 0;
};

}  // namespace Brannock::AssetManagement
