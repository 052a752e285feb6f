#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Currency/Currency.h"

namespace Geartide::Data {

// A currency's entry of the top bar: shows the currency's balance, which it reads itself.
class ICurrencyIndicator {
public:
    virtual ~ICurrencyIndicator() = default;
    // After delay seconds, counts the shown value to the balance over duration seconds; undo counts
    // in the spending direction.
    virtual Engine::Task<void> Apply(float duration, float delay, bool undo) = 0;
    // Shows the balance at once.
    virtual void ApplyInstantly() = 0;
};

// The game's top bar as the wallet sees it. The wallet sits below the UI, so the top bar's service
// implements this and hands itself to the wallet.
class ITopBar {
public:
    virtual ~ITopBar() = default;
    // The entry of a currency, or null when the bar has none.
    virtual ICurrencyIndicator* Get(Currency currency) = 0;
};

}  // namespace Geartide::Data
