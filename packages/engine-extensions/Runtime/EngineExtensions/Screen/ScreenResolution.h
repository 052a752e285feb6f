#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "Engine/Rendering/Screen.h"

namespace Brannock {

// A text that is not in the expected form.
class FormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A missing or empty text where one is required.
class NoNullAllowedException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A screen size in whole pixels; printed and parsed as "{width}x{height}".
class ScreenResolution {
public:
    constexpr ScreenResolution() = default;
    constexpr ScreenResolution(int32_t width, int32_t height) : _width(width), _height(height) {}
    // Each truncated toward zero.
    ScreenResolution(float width, float height)
        : _width(static_cast<int32_t>(width)), _height(static_cast<int32_t>(height)) {}

    // Conversions from the engine's resolution record, float vectors (x and y truncated toward
    // zero), integer vectors and pairs.
    ScreenResolution(const Engine::Resolution& r) : _width(r.width), _height(r.height) {}  // NOLINT: conversion
    ScreenResolution(const glm::vec2& v) : ScreenResolution(v.x, v.y) {}                   // NOLINT: conversion
    ScreenResolution(const glm::vec3& v) : ScreenResolution(v.x, v.y) {}                   // NOLINT: conversion
    ScreenResolution(const glm::ivec2& v) : _width(v.x), _height(v.y) {}                   // NOLINT: conversion
    ScreenResolution(const glm::ivec3& v) : _width(v.x), _height(v.y) {}                   // NOLINT: conversion
    ScreenResolution(const std::pair<int32_t, int32_t>& p) : _width(p.first), _height(p.second) {}  // NOLINT
    ScreenResolution(const std::pair<float, float>& p) : ScreenResolution(p.first, p.second) {}      // NOLINT

    constexpr int32_t Width() const { return _width; }
    constexpr int32_t Height() const { return _height; }
    void Deconstruct(int32_t& width, int32_t& height) const {
        width = _width;
        height = _height;
    }

    // Width and height set, the other fields zero.
    operator Engine::Resolution() const { return {_width, _height, 0}; }  // NOLINT: conversion
    operator glm::vec2() const {                                          // NOLINT: conversion
        return {static_cast<float>(_width), static_cast<float>(_height)};
    }

    constexpr bool operator==(const ScreenResolution& o) const { return _width == o._width && _height == o._height; }
    // x equals the width and y the height, compared as floats.
    friend bool operator==(const glm::vec2& v, const ScreenResolution& r) {
        return v.x == static_cast<float>(r._width) && v.y == static_cast<float>(r._height);
    }
    friend bool operator==(const ScreenResolution& r, const glm::vec2& v) { return v == r; }

    // width × 397 xor height, in 32-bit wrap-around.
    int32_t GetHashCode() const {
        return static_cast<int32_t>((static_cast<uint32_t>(_width) * 397u) ^ static_cast<uint32_t>(_height));
    }

    std::string ToString() const;
    // Two integers around one lower-case "x" (spaces and a sign allowed around each). Throws
    // NoNullAllowedException for an empty text and FormatException for anything else that is not
    // that form.
    static ScreenResolution Parse(std::string_view text);

private:
    int32_t _width = 0;
    int32_t _height = 0;
};

// Stored as {"_width": w, "_height": h}.
void to_json(nlohmann::json& j, const ScreenResolution& r);
void from_json(const nlohmann::json& j, ScreenResolution& r);

}  // namespace Brannock

template <>
struct std::hash<Brannock::ScreenResolution> {
    std::size_t operator()(const Brannock::ScreenResolution& r) const noexcept {
        return static_cast<std::size_t>(static_cast<uint32_t>(r.GetHashCode()));
    }
};
