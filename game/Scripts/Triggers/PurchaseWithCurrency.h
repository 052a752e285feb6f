#pragma once

#include "Scripts/Triggers/BaseFeatureTrigger.h"

namespace Geartide::Triggers {

// "PurchaseWithCurrency": never met; it watches nothing.
class PurchaseWithCurrency : public BaseFeatureTrigger {
public:
    explicit PurchaseWithCurrency(TriggerEventParams params) : BaseFeatureTrigger(std::move(params)) {}
};

}  // namespace Geartide::Triggers
