#pragma once

#include <cstdint>

namespace Geartide {

// How rare a skin is; each rarity has its own preview card.
enum class SkinRarity : int32_t { Common = 0, Rare = 1, Epic = 2 };

}  // namespace Geartide
