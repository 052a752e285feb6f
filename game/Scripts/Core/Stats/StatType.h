#pragma once

#include <cstdint>

namespace Geartide {

// The player's values that bonuses raise.
enum class StatType : int32_t { None = 0, CTO_Income = 1, Movement_Speed = 2 };

// How a bonus changes its value; each kind has its own application order.
enum class StatModifierType : int32_t { Add = 1, MpyInitial = 2, MpyTotal = 3, SimpleMpy = 4 };

// Registers the stat enumerations by name. Idempotent.
void RegisterStatTypes();

}  // namespace Geartide
