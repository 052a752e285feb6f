#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Vantor::Common::Async::Operations::detail {

std::string FloatingText(double value, bool single);
std::string TypeNameText(const std::type_info& type);

template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

// A value's own text as the results print it: nothing for a null, True/False for flags, the
// shortest round-trip form for numbers, ToString() where a type has one, else the type's name.
template <class T>
std::string ResultText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else {
            return std::to_string(value);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatingText(static_cast<double>(value), std::is_same_v<T, float>);
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else if constexpr (requires { value.has_value(); *value; }) {
        if (!value.has_value()) return {};
        return ResultText(*value);
    } else if constexpr (requires { value == nullptr; *value; }) {
        // smart and raw pointers
        if (value == nullptr) return {};
        return ResultText(*value);
    } else {
        return TypeNameText(typeid(T));
    }
}

}  // namespace Vantor::Common::Async::Operations::detail
