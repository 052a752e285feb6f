#pragma once

#include <memory>

#include "Scripts/Currency/Currency.h"

namespace Engine {
class Sprite;
}

namespace Geartide::UI::ChooseItem {

// The currency's icon from the currency config of the running configs service; none without
// either, or without an icon.
std::shared_ptr<Engine::Sprite> CurrencyIcon(Currency currency);

}  // namespace Geartide::UI::ChooseItem
