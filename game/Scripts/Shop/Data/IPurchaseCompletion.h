#pragma once

#include "Engine/Core/Event.h"
#include "PurchaseStore/PurchaseStore.h"
#include "Scripts/Shop/Data/Product.h"
#include "Scripts/Shop/Data/PurchaseReason.h"

namespace Geartide::Shop {

using PurchaseResult = Sdk::PurchaseStore::PurchaseResult;

// The purchase service as the purchase history hears it: a store purchase that succeeded, also
// one the store delivered later, raised before the product is granted.
class IPurchaseCompletion {
public:
    virtual ~IPurchaseCompletion() = default;
    virtual Engine::Event<Product&, const PurchaseResult&, const PurchaseReason&>& Completed() = 0;
};

}  // namespace Geartide::Shop
