/*
 * Turns the two text parameters of a purchase condition into a currency and an amount, with a
 * fallback value in place of an error.
 */
#include "Scripts/UI/Popup/Upgrade/SkinPrice.h"

#include <charconv>

#include "Engine/Core/EnumRegistry.h"

namespace Geartide::UI::Upgrade {

Geartide::Currency SkinPriceCurrency(const Triggers::TriggerEventParams& condition) {
    const Engine::EnumType* type = Engine::EnumRegistry::Find<Geartide::Currency>();
    const auto value = type ? type->ValueOf(condition.Param1) : std::nullopt;
    return value ? static_cast<Geartide::Currency>(*value) : Geartide::Currency::Unknown;
}

int32_t SkinPriceAmount(const Triggers::TriggerEventParams& condition) {
    const std::string& text = condition.Param2;
    int32_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // Both checks are needed: "250x" parses as 250 without an error but stops before the end, so
    // it gives 0.
    return error == std::errc() && end == text.data() + text.size() ? amount : 0;
}

}  // namespace Geartide::UI::Upgrade
