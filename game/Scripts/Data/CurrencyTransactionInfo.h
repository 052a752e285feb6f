#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Scripts/Analytics/GamePlacement.h"
#include "Scripts/Currency/Currency.h"

namespace Geartide::Data {

// One balance change of the wallet, as its events report it.
struct CurrencyTransactionInfo {
    int32_t Amount = 0;  // the requested change without its sign
    int32_t TotalBefore = 0;
    Geartide::Currency Currency = Geartide::Currency::Unknown;
    Analytics::GamePlacement GamePlacement = Analytics::GamePlacement::Setup;
    bool TrackAnalytics = false;

    std::string GamePlacementName() const { return Analytics::ToString(GamePlacement); }
    std::string ToString() const {
        return "Amount:" + std::to_string(Amount) + ", TotalBefore:" + std::to_string(TotalBefore) +
               ", Currency:" + Geartide::ToString(Currency);
    }
};

using CurrencyTransactionDelegate = std::function<void(const CurrencyTransactionInfo&)>;

}  // namespace Geartide::Data
