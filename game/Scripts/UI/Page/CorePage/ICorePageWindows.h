#pragma once

#include "Scripts/Services/Services.h"

namespace Geartide {

// The windows the in-game page's buttons open that the game does not have yet, as the screens
// answer them. Without one nothing opens (the buttons are locked until their features are ready).
class ICorePageWindows {
public:
    virtual ~ICorePageWindows() = default;
    virtual void OpenDailyChallengesPopup() = 0;

    // The registered one; null without one.
    static ICorePageWindows* Find() { return Tools::Services::FindService<ICorePageWindows>(); }
};

}  // namespace Geartide
