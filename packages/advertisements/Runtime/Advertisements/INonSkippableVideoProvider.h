#pragma once

#include <functional>

namespace Brannock::Services {

// A network's adverts that cannot be skipped. A show calls exactly one of its callbacks (when
// given), once.
class INonSkippableVideoProvider {
public:
    virtual ~INonSkippableVideoProvider() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Show(std::function<void()> completed, std::function<void()> skipped) = 0;
};

}  // namespace Brannock::Services
