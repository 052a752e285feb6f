#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "AssetManager/ILoadingErrorResolver.h"

namespace Brannock::AssetManagement {

// Answers Retry a given number of times, then Cancel for good; without a count, Retry forever.
class AutoRetryErrorResolver : public ILoadingErrorResolver {
public:
    // A count of 0 or less means no limit.
    explicit AutoRetryErrorResolver(int32_t retryCount);

    static std::shared_ptr<AutoRetryErrorResolver> Create() { return std::make_shared<AutoRetryErrorResolver>(0); }
    static std::shared_ptr<AutoRetryErrorResolver> Create(int32_t retryCount) {
        return std::make_shared<AutoRetryErrorResolver>(retryCount);
    }

    // Already completed.
    Engine::Task<LoadingErrorResolve> GetResolve() override;

private:
    std::optional<int32_t> _retryCount;
};

}  // namespace Brannock::AssetManagement
