#pragma once

#include <vector>

#include "Scripts/Currency/Currency.h"

namespace Geartide {

// Which currencies' entries a screen shows on the top bar; every other entry is hidden. Each preset
// is a new instance.
struct TopBarSettings {
    // Carried for the screens; the top bar does not read it.
    bool ShowSettingsButton = false;
    std::vector<Currency> Currencies;

    // Level, tokens, bucks and gems.
    static TopBarSettings Default();
    static TopBarSettings DefaultWithoutSettings();
    static TopBarSettings Empty();
    // Bucks only.
    static TopBarSettings Core();
    // Level, tokens, stones and gems.
    static TopBarSettings WithoutSettingsButton();
};

}  // namespace Geartide
