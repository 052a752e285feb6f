#pragma once

#include "Scripts/Shop/Data/Product.h"

namespace Geartide::Shop {

// The offline-income upgrade: only its flag, which the offline-income feature reads.
class OfflineIncomeProduct : public Product {
public:
    void ApplyPurchase() override;
};

}  // namespace Geartide::Shop
