#pragma once

namespace Brannock::UI {

// Letter case applied to the whole display text.
enum class TextCase { Normal = 0, Lower = 1, Upper = 2 };

}  // namespace Brannock::UI
