#pragma once

#include "UIFlow/Views/View.h"

namespace Brannock::UIFlow {

// The kind of a window decides the render layer of its layer settings.
class BaseMessageBox : public View {
protected:
    BaseMessageBox() = default;
    BaseMessageBox(const BaseMessageBox& other) = default;
};

}  // namespace Brannock::UIFlow
