/*
 * Keeps one table of short and full names by C++ type, shared by all base types, and makes names
 * from the demangled C++ name for types not in it. The header's Register and RegisterName
 * templates fill it through RecordNames; the factories live in separate tables per base type.
 */
#include "Engine/Core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {
namespace {
struct Names {
    std::string shortName;
    std::string fullName;
};

// Built on first call, so it is ready however early a registration runs.
std::unordered_map<std::type_index, Names>& NameTable() {
    static std::unordered_map<std::type_index, Names> table;
    return table;
}

// Drops blanks everywhere, not just at the ends, and then one leading "::": " ::A :: B" becomes
// "A::B".
std::string Trimmed(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c != ' ' && c != '\t' && c != '\n') out += c;
    }
    if (out.rfind("::", 0) == 0) out.erase(0, 2);
    return out;
}
}  // namespace

namespace detail {
std::string DemangledName(const char* mangled) {
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the mangled name when demangling fails. The demangled buffer comes from
    // malloc, hence free, which accepts null.
    std::string out = status == 0 && name ? name : mangled;
    std::free(name);
    return out;
}

std::string DemangledName(const std::type_info& type) { return DemangledName(type.name()); }

std::string ShortTypeName(std::string_view qualified) {
    std::string s = Trimmed(qualified);
    // Skip namespaces, but not the ones inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    // Written as i + 1 < size so that an empty string does not wrap around. For "A::Box<B::C>"
    // start stops at 3, since the inner "::" is at depth 1, giving "Box<B::C>".
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '<') ++depth;
        if (s[i] == '>') --depth;
        if (depth == 0 && s[i] == ':' && s[i + 1] == ':') start = i + 2;
    }
    return s.substr(start);
}

// Unlike ShortTypeName, this also converts inside template arguments: "A::Box<B::C>" becomes
// "A.Box<B.C>".
std::string FullTypeName(std::string_view qualified) {
    std::string s = Trimmed(qualified);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace detail

// A type may come here once per base type, so repeating the same names is accepted and differing
// ones throw. Register calls this before it touches its own table, so a throw leaves that table
// unchanged.
void TypeRegistry::RecordNames(std::type_index type, const std::string& shortName, const std::string& fullName) {
    auto& table = NameTable();
    auto it = table.find(type);
    if (it == table.end()) {
        table.emplace(type, Names{shortName, fullName});
        return;
    }
    if (it->second.shortName != shortName || it->second.fullName != fullName)
        throw std::logic_error("The type " + detail::DemangledName(type.name()) + " is already registered as '" +
                               it->second.fullName + "'; it cannot also be registered as '" + fullName + "'.");
}

void TypeRegistry::ThrowTaken(const std::string& name, std::type_index existing, std::type_index type) {
    throw std::logic_error("The type name '" + name + "' is already registered for " +
                           detail::DemangledName(existing.name()) + "; it cannot also name " +
                           detail::DemangledName(type.name()) + ".");
}

std::string TypeRegistry::NameOf(std::type_index type) {
    auto& table = NameTable();
    if (auto it = table.find(type); it != table.end()) return it->second.shortName;
    return detail::ShortTypeName(detail::DemangledName(type.name()));
}

std::string TypeRegistry::FullNameOf(std::type_index type) {
    auto& table = NameTable();
    if (auto it = table.find(type); it != table.end()) return it->second.fullName;
    return detail::FullTypeName(detail::DemangledName(type.name()));
}

// Also true for types known by name only, for which Find still returns null.
bool TypeRegistry::IsRegistered(std::type_index type) { return NameTable().count(type) != 0; }

}  // namespace Engine
