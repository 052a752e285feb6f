#pragma once

namespace Engine {

// The four styles a dynamic font renders.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace Engine
