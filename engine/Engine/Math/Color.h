/*
 * Holds colours as floats or as bytes, converts between the two and reads and writes both as JSON.
 * Float colours keep values outside 0..1 through blending and JSON; ToColor32 is where they are
 * clamped and rounded, through ToByte. The JSON readers accept the same shapes for both types but
 * don't rescale: Color takes its channels as floats, Color32 as bytes.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

namespace Engine {

// A colour as four floats, 0..1 in normal use (values outside are kept: tints may overshoot).
struct Color {
    // A default colour is transparent black, while the constructor's alpha defaults to 1.
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Unclamped linear blend; t outside 0..1 extrapolates.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        // Alpha blends like the other channels, without premultiplying. A channel going from 0.2
        // to 0.6 reaches 0.8 at t = 1.5.
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
    }

    // Compares the floats exactly, so colours that differ by a rounding error are unequal, and one
    // with a NaN channel doesn't equal itself.
    constexpr bool operator==(const Color&) const = default;
};

// A colour as four bytes, RGBA.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}

    static constexpr Color32 White() { return {255, 255, 255, 255}; }

    constexpr bool operator==(const Color32&) const = default;
};

namespace ColorConversion {

// Clamped to 0..1, then to the nearest byte with an exact half going to the even neighbour
// (127.5 -> 128, 0.5 -> 0): the rounding every colour write of the UI uses.
inline std::uint8_t ToByte(float channel) {
    // Clamping lets NaN through, and converting NaN to an integer is undefined, so it is caught
    // first and becomes 0.
    if (std::isnan(channel)) return 0;
    const float scaled = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
    // nearbyint follows the current floating-point rounding mode; ties go to even under the
    // default mode, to nearest. Adding 0.5 and truncating would turn 0.5 into 1 instead of 0.
    return static_cast<std::uint8_t>(std::nearbyint(scaled));
}

// Dividing by 255 makes 255 exactly 1, and ToByte brings each of the 256 results back to the byte
// it came from.
inline float ToFloat(std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

}  // namespace ColorConversion

inline Color32 ToColor32(const Color& c) {
    using ColorConversion::ToByte;
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

inline Color ToColor(const Color32& c) {
    using ColorConversion::ToFloat;
    return {ToFloat(c.r), ToFloat(c.g), ToFloat(c.b), ToFloat(c.a)};
}

// Content stores colours as [r, g, b, a] (alpha optional, 1 by default) or {"r":..,"g":..,"b":..,"a":..}.
inline void from_json(const nlohmann::json& j, Color& c) {
    using JsonNumber::Read;
    // The length is checked before any element is read, so a wrong count gets this message instead
    // of the JSON library's own range error.
    if (j.is_array()) {
        if (j.size() != 3 && j.size() != 4) throw std::invalid_argument("expected a colour as [r, g, b] or [r, g, b, a]");
        c = {Read<float>(j.at(0), "r"), Read<float>(j.at(1), "g"), Read<float>(j.at(2), "b"),
             j.size() == 4 ? Read<float>(j.at(3), "a") : 1.0f};
    } else if (j.is_object()) {
        // In object form r, g and b are required, as at() throws for a missing member; only alpha
        // may be left out. Other members are ignored.
        c = {Read<float>(j.at("r"), "r"), Read<float>(j.at("g"), "g"), Read<float>(j.at("b"), "b"),
             j.contains("a") ? Read<float>(j.at("a"), "a") : 1.0f};
    } else {
        throw std::invalid_argument("expected a colour as [r, g, b, a] or an object");
    }
}
inline void to_json(nlohmann::json& j, const Color& c) { j = nlohmann::json::array({c.r, c.g, c.b, c.a}); }

inline void from_json(const nlohmann::json& j, Color32& c) {
    using JsonNumber::Read;
    if (j.is_array()) {
        if (j.size() != 3 && j.size() != 4) throw std::invalid_argument("expected a colour as [r, g, b] or [r, g, b, a]");
        // White is [255, 255, 255] here but [1, 1, 1] for Color. The fallback is spelled as a
        // uint8_t because a plain 255 would make the conditional an int, which the braces reject
        // as narrowing.
        c = {Read<std::uint8_t>(j.at(0), "r"), Read<std::uint8_t>(j.at(1), "g"), Read<std::uint8_t>(j.at(2), "b"),
             j.size() == 4 ? Read<std::uint8_t>(j.at(3), "a") : std::uint8_t{255}};
    } else if (j.is_object()) {
        c = {Read<std::uint8_t>(j.at("r"), "r"), Read<std::uint8_t>(j.at("g"), "g"), Read<std::uint8_t>(j.at("b"), "b"),
             j.contains("a") ? Read<std::uint8_t>(j.at("a"), "a") : std::uint8_t{255}};
    } else {
        throw std::invalid_argument("expected a colour as [r, g, b, a] or an object");
    }
}
// Writes the array form with alpha included, which the reader above takes back unchanged.
inline void to_json(nlohmann::json& j, const Color32& c) { j = nlohmann::json::array({c.r, c.g, c.b, c.a}); }

}  // namespace Engine
