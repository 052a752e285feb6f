#pragma once

#include "UIFramework/Attribute/Attribute.h"

namespace Brannock::UI {

// The editor shows the enumeration field as a set of combinable flags.
class EnumFlagAttribute final : public PropertyAttribute {};

}  // namespace Brannock::UI
