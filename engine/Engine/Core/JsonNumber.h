#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine {

// A number from outside (a file, a script, a download) in T only when it fits: an integer type takes
// whole numbers within its range, a floating type finite numbers within its range. Converting one
// that does not fit is undefined or silently wraps, so every reader checks here first.
template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
std::optional<T> FitNumber(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(value);
    } else {
        // [min, 2^digits): both bounds are exact in a double.
        const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lower = std::is_signed_v<T> ? -upper : 0.0;
        if (value < lower || value >= upper || value != std::trunc(value)) return std::nullopt;
        return static_cast<T>(value);
    }
}

template <class T, std::integral I>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
std::optional<T> FitNumber(I value) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else {
        if (!std::in_range<T>(value)) return std::nullopt;
        return static_cast<T>(value);
    }
}

namespace JsonNumber {

// A name for T in messages: "a whole number from 0 to 4294967295", "a finite number".
template <class T>
std::string Expected() {
    if constexpr (std::is_floating_point_v<T>) {
        return "a finite number";
    } else {
        return "a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
               std::to_string(std::numeric_limits<T>::max());
    }
}

// The JSON value as T when it is a number that fits; nothing otherwise.
template <class T>
std::optional<T> Fit(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return FitNumber<T>(value.get<uint64_t>());
    if (value.is_number_integer()) return FitNumber<T>(value.get<int64_t>());
    if (value.is_number_float()) return FitNumber<T>(value.get<double>());
    return std::nullopt;
}

// The JSON value as T; throws std::invalid_argument naming the field when it is not a number or
// does not fit.
template <class T>
T Read(const nlohmann::json& value, std::string_view field) {
    const std::optional<T> fitted = Fit<T>(value);
    if (!fitted) {
        std::string shown = value.is_number() ? value.dump() : std::string(value.type_name());
        throw std::invalid_argument("\"" + std::string(field) + "\" must be " + Expected<T>() + ", not " + shown);
    }
    return *fitted;
}

// The object's member key as T, or fallback when the object has no such member.
template <class T>
T Read(const nlohmann::json& object, std::string_view key, T fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    return Read<T>(*it, key);
}

}  // namespace JsonNumber
}  // namespace Engine
