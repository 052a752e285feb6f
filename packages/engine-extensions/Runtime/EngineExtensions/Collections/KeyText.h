#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/EnumRegistry.h"

namespace Brannock {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// How a key reads in messages: a text verbatim, an enumeration value by its member name (its number
// when the enumeration is not registered or has no member of that value), a number in its shortest
// form.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<K>) {
        const auto value = static_cast<int64_t>(static_cast<std::underlying_type_t<K>>(key));
        if (const auto* type = Engine::EnumRegistry::Find<K>()) {
            if (const std::string* name = type->NameOf(value)) return *name;
        }
        return std::to_string(value);
    } else if constexpr (std::is_same_v<K, bool>) {
        return key ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<K>) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, key);
        return ec == std::errc() ? std::string(buffer, end) : std::string();
    } else if constexpr (detail::IsOptional<K>::value) {
        return key ? KeyText(*key) : std::string();
    } else if constexpr (requires(std::ostream& out) { out << key; }) {
        std::ostringstream out;
        out << key;
        return out.str();
    } else {
        static_assert(std::is_pointer_v<K> || detail::IsSharedPtr<K>::value,
                      "KeyText needs a text, enumeration, number or printable key");
        std::ostringstream out;
        out << static_cast<const void*>(std::to_address(key));
        return out.str();
    }
}

}  // namespace Brannock
