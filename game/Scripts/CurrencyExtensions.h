#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Currency/Currency.h"

namespace Engine {
class Sprite;
}

namespace Geartide {

class CurrencyExtensions {
public:
    CurrencyExtensions() = delete;

    // The currency's icon from the currency config of the running configs service; none without
    // either, or without an icon.
    static std::shared_ptr<Engine::Sprite> Sprite(Currency currency);
    // Below 100000 the amount; from there the whole thousands and "k" (123456 is "123k").
    static std::string GetCurrencyAmountDisplayText(int32_t amount);
};

}  // namespace Geartide
