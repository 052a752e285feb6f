#pragma once

#include "UIFramework/Attribute/Attribute.h"

namespace Brannock::UI {

// The editor shows the integer field as a choice among the named layers.
class LayerAttribute final : public PropertyAttribute {};

}  // namespace Brannock::UI
