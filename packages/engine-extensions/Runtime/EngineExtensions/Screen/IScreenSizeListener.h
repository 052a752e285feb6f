#pragma once

#include <functional>

#include "Engine/Math/Rect.h"
#include "EngineExtensions/Screen/ScreenResolution.h"

namespace Brannock {

using ScreenSizeChanged = std::function<void(ScreenResolution resolution, Engine::Rect safeArea)>;

// A listener contract for screen-size changes; nothing raises it yet.
class IScreenSizeListener {
public:
    virtual ~IScreenSizeListener() = default;
    virtual void OnScreenSizeChanged(ScreenResolution resolution, Engine::Rect safeArea) = 0;
};

}  // namespace Brannock
