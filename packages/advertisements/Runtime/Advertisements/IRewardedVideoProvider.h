#pragma once

#include <functional>

namespace Brannock::Services {

// A network's rewarded adverts. A show calls exactly one of its callbacks (when given), once.
class IRewardedVideoProvider {
public:
    virtual ~IRewardedVideoProvider() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Show(std::function<void()> completed, std::function<void()> skipped, std::function<void()> failed) = 0;
};

}  // namespace Brannock::Services
