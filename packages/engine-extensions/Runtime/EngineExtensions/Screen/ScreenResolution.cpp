/*
 * Prints a screen size as text, parses it back and stores it as JSON. Parse cuts the text at each
 * "x", demands exactly two parts and hands each to ParseInteger, which accepts or refuses it as a
 * whole. No partly read size gets out: a failure in either part throws before a result is built.
 */
#include "EngineExtensions/Screen/ScreenResolution.h"

#include <cctype>
#include <charconv>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

namespace Brannock {

namespace {
// An integer as the platform's standard parse takes one: blanks around it, an optional sign.
bool ParseInteger(std::string_view part, int32_t& value) {
    // The cast is needed because isspace is undefined for negative char values.
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!part.empty() && isBlank(part.front())) part.remove_prefix(1);
    while (!part.empty() && isBlank(part.back())) part.remove_suffix(1);
    bool negative = false;
    if (!part.empty() && (part.front() == '+' || part.front() == '-')) {
        negative = part.front() == '-';
        part.remove_prefix(1);
    }
    // from_chars takes a minus sign of its own, so without this digit check "--5" or "+-5" would
    // pass.
    if (part.empty() || !std::isdigit(static_cast<unsigned char>(part.front()))) return false;
    // Read in 64 bits because the magnitude of the lowest value, 2147483648, does not fit in 32;
    // the range check below then admits -2147483648 but not +2147483648.
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), magnitude);
    if (ec != std::errc() || end != part.data() + part.size()) return false;
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}
}  // namespace

std::string ScreenResolution::ToString() const { return std::to_string(_width) + "x" + std::to_string(_height); }

ScreenResolution ScreenResolution::Parse(std::string_view text) {
    // Checked first, since an empty text would otherwise end up as a FormatException.
    if (text.empty()) throw NoNullAllowedException("A screen resolution cannot be parsed from an empty text.");
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find('x'); at != std::string_view::npos; at = text.find('x', from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The tail after the last "x" is always added: "1920x1080" gives two parts, "1920" one and
    // "1x2x3" three. For "x1080" the count is right, but the empty first part fails in
    // ParseInteger.
    parts.push_back(text.substr(from));
    int32_t width = 0;
    int32_t height = 0;
    if (parts.size() != 2 || !ParseInteger(parts[0], width) || !ParseInteger(parts[1], height))
        throw FormatException("'" + std::string(text) + "' is not a screen resolution of the form {width}x{height}.");
    return {width, height};
}

void to_json(nlohmann::json& j, const ScreenResolution& r) { j = {{"_width", r.Width()}, {"_height", r.Height()}}; }

void from_json(const nlohmann::json& j, ScreenResolution& r) {
    r = ScreenResolution(Engine::JsonNumber::Read(j, "_width", int32_t{0}), Engine::JsonNumber::Read(j, "_height", int32_t{0}));
}

}  // namespace Brannock
