#pragma once

#include <functional>

namespace Brannock::Services {

// A network's interstitial adverts. A show calls completed (when given) once, when it has ended.
class IInterstitialProvider {
public:
    virtual ~IInterstitialProvider() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Show(std::function<void()> completed) = 0;
};

}  // namespace Brannock::Services
