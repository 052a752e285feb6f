#pragma once

#include <cstdint>

namespace Geartide::Triggers {

// What a view of the view-trigger table is: a window kind, or a scene template.
enum class ViewType : int32_t { Page = 0, Popup = 1, MessageBox = 2, Template = 3 };

// Whether a view ships with the app or is downloaded on demand.
enum class ViewLoadType : int32_t { BuiltIn = 0, Remote = 1 };

}  // namespace Geartide::Triggers
