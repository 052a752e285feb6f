#pragma once

#include <cstdint>

namespace Geartide::Triggers {

// How the conditions of one unlock entry combine.
enum class UnlockType : int32_t { None = 0, AllTriggers = 1, OneOf = 2 };

}  // namespace Geartide::Triggers
