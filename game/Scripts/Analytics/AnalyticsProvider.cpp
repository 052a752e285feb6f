/*
 * Reads the back ends' common switch and turns prices and product kinds into event text.
 */
#include "Scripts/Analytics/AnalyticsProvider.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"

namespace Geartide::Analytics {

// A missing key keeps the current value; a value that is not a boolean makes the JSON library
// throw.
void AnalyticsProvider::ReadFields(const nlohmann::json& fields) { _enabled = fields.value("_enabled", _enabled); }

std::string AnalyticsProvider::PriceText(double localizedPrice) {
    // to_chars writes the shortest text that reads back as the amount, never in the locale's form.
    char buffer[64];
    // The text is not zero-terminated, so its end comes from the returned pointer: 4.99 fills four
    // characters.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, localizedPrice).ptr;
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string AnalyticsProvider::InAppTypeText(const Shop::Product& product) {
    const auto value = static_cast<int64_t>(product.InAppType());
    if (const auto* type = Engine::EnumRegistry::Find<Shop::InAppType>())
        if (const std::string* name = type->NameOf(value)) return *name;
    // Without a registered name the kind is reported as its number.
    return std::to_string(value);
}

}  // namespace Geartide::Analytics
