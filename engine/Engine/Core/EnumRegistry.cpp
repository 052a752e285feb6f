/*
 * Holds the registered enumerations in one process-wide list and searches it in registration
 * order, by full name or by C++ type. Register, in the header, ends in Add, which refuses empty or
 * conflicting names.
 */
#include "Engine/Core/EnumRegistry.h"

#include <memory>
#include <stdexcept>

namespace Engine {

namespace {
// Function-local so that registrations from static initialisers of other files find it built.
std::vector<std::unique_ptr<EnumType>>& Types() {
    // Held by pointer so that each EnumType keeps its address when the vector grows; Find and Add
    // hand those addresses out.
    static std::vector<std::unique_ptr<EnumType>> types;
    return types;
}
}  // namespace

EnumType::EnumType(std::string fullName, const std::type_info& type, std::vector<Entry> entries)
    : _fullName(std::move(fullName)), _type(&type), _entries(std::move(entries)) {}

std::optional<int64_t> EnumType::ValueOf(std::string_view name) const {
    for (const auto& e : _entries)
        if (e.name == name) return e.value;
    return std::nullopt;
}

// With entries A = 1 and B = 1, the value 1 gives "A". The pointer leads into this object's
// entries.
const std::string* EnumType::NameOf(int64_t value) const {
    for (const auto& e : _entries)
        if (e.value == value) return &e.name;
    return nullptr;
}

const EnumType* EnumRegistry::Find(std::string_view fullName) {
    for (const auto& t : Types())
        if (t->FullName() == fullName) return t.get();
    return nullptr;
}

// A type registered under two names has two entries here; the earlier one is found.
const EnumType* EnumRegistry::Find(const std::type_info& type) {
    for (const auto& t : Types())
        if (t->TypeInfo() == type) return t.get();
    return nullptr;
}

const EnumType& EnumRegistry::Add(std::string fullName, const std::type_info& type, std::vector<EnumType::Entry> entries) {
    if (fullName.empty()) throw std::invalid_argument("An enumeration needs a name to be registered.");
    if (const EnumType* existing = Find(fullName)) {
        // The entries passed with a repeated registration are dropped, even if they differ from
        // the first ones.
        if (existing->TypeInfo() == type) return *existing;
        throw std::invalid_argument("The enumeration name " + fullName + " is already registered for another type.");
    }
    Types().push_back(std::make_unique<EnumType>(std::move(fullName), type, std::move(entries)));
    return *Types().back();
}

}  // namespace Engine
