#pragma once

#include "Engine/Rendering/Screen.h"

namespace Brannock {

// Told by ScreenUtility::Set when a screen size is made current by hand.
class IScreenResolutionListener {
public:
    virtual ~IScreenResolutionListener() = default;
    virtual void OnResolutionChanged(const Engine::Resolution& resolution) = 0;
};

}  // namespace Brannock
