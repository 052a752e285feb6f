#pragma once

#include <cstdint>
#include <string>

namespace Geartide {

// The member names are texts the game shows (sprite names) and reports; keep them as they are.
enum class Currency : int32_t {
    Unknown = 0,
    Bucks = 1,
    Experience = 2,
    Gems = 3,
    Stones = 4,
    Tips = 5,
    ExperienceTokens = 6,
    CarPart = 7,
    Snack = 8,
};

// How the top bar's entry of a currency reacts to a balance change.
enum class CurrencyBarUpdateType : int32_t {
    None = 0,
    Apply = 1,
    ApplyInstantly = 2,
    ApplyUndo = 3,
};

// Registers the enumerations of this library by name. Idempotent.
void RegisterCurrencyTypes();

// The member name; the number as text for a value outside the enumeration.
std::string ToString(Currency currency);

}  // namespace Geartide
