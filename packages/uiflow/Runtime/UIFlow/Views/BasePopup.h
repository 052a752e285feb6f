#pragma once

#include "UIFlow/Views/View.h"

namespace Brannock::UIFlow {

// The kind of a window decides the render layer of its layer settings.
class BasePopup : public View {
protected:
    BasePopup() = default;
    BasePopup(const BasePopup& other) = default;
};

}  // namespace Brannock::UIFlow
