#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

// An enumeration known by its full name. C++ has no reflection, so every enumeration that is
// looked up by name (saved type names, config data) registers its names and values here.
class EnumType {
public:
    struct Entry {
        std::string name;
        int64_t value = 0;
    };

    EnumType(std::string fullName, const std::type_info& type, std::vector<Entry> entries);

    // Namespace and name joined with dots, the form saved data uses ("Geartide.Currency").
    const std::string& FullName() const { return _fullName; }
    const std::type_info& TypeInfo() const { return *_type; }
    // In declaration order.
    const std::vector<Entry>& Entries() const { return _entries; }

    std::optional<int64_t> ValueOf(std::string_view name) const;
    // The first name declared with that value; nothing when none has it.
    const std::string* NameOf(int64_t value) const;

private:
    std::string _fullName;
    const std::type_info* _type;
    std::vector<Entry> _entries;
};

class EnumRegistry {
public:
    EnumRegistry() = delete;

    // Registering the same enumeration under the same name again answers the first registration;
    // a name taken by another enumeration, or an empty name, is an error (std::invalid_argument).
    template <class E>
        requires std::is_enum_v<E>
    static const EnumType& Register(std::string fullName, std::initializer_list<std::pair<std::string_view, E>> entries) {
        std::vector<EnumType::Entry> list;
        list.reserve(entries.size());
        for (const auto& [name, value] : entries) {
            list.push_back({std::string(name), static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value))});
        }
        return Add(std::move(fullName), typeid(E), std::move(list));
    }

    // Nothing when no enumeration has that full name.
    static const EnumType* Find(std::string_view fullName);
    static const EnumType* Find(const std::type_info& type);
    template <class E>
        requires std::is_enum_v<E>
    static const EnumType* Find() {
        return Find(typeid(E));
    }

private:
    static const EnumType& Add(std::string fullName, const std::type_info& type, std::vector<EnumType::Entry> entries);
};

}  // namespace Engine
