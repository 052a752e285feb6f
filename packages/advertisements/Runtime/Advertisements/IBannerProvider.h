#pragma once

#include <functional>

namespace Brannock::Services {

// A network's banner.
class IBannerProvider {
public:
    virtual ~IBannerProvider() = default;
    virtual bool Displayed() const = 0;
    virtual bool IsAvailable() const = 0;
    // Calls shown (when given) once the banner is up.
    virtual void Show(std::function<void()> shown) = 0;
    virtual void Hide() = 0;
};

}  // namespace Brannock::Services
