#pragma once

namespace Brannock::UIFlow {

// How a window opens; only the mixed strategy reads it.
enum class OpenType { None = 0, Parallel = 1 };

}  // namespace Brannock::UIFlow
