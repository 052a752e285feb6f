#pragma once

#include "UIFlow/Views/View.h"

namespace Brannock::UIFlow {

// The kind of a window decides the render layer of its layer settings.
class BasePage : public View {
protected:
    BasePage() = default;
    BasePage(const BasePage& other) = default;
};

}  // namespace Brannock::UIFlow
