#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Shop {

// The saved shop flags as the screens read them: whether no-ads and premium have been bought, and
// the moment each is. Without one nothing has been bought and nothing is announced.
class IShopState {
public:
    virtual ~IShopState() = default;
    virtual bool IsNoAdsPurchased() const = 0;
    virtual bool IsPremiumPurchased() const = 0;
    virtual Engine::Event<>& NoAdsPurchased() = 0;
    virtual Engine::Event<>& PremiumPurchased() = 0;

    // The registered one; null without one.
    static IShopState* Find() { return Tools::Services::FindService<IShopState>(); }
};

}  // namespace Geartide::Shop
