#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

// What the registry knows of a type created by name under a base type.
template <class Base>
struct TypeInfo {
    std::string shortName;  // no namespace: what the game prints and hashes
    std::string fullName;   // dotted, e.g. "Geartide.Core.Station"
    std::type_index type;
    std::function<std::unique_ptr<Base>()> factory;

    std::unique_ptr<Base> Create() const { return factory(); }
};

namespace detail {
std::string DemangledName(const std::type_info& type);
std::string DemangledName(const char* mangled);
// "Geartide::Core::Station" -> "Station"
std::string ShortTypeName(std::string_view qualified);
// "Geartide::Core::Station" -> "Geartide.Core.Station"
std::string FullTypeName(std::string_view qualified);
}  // namespace detail

// C++ has no reflection: types that the game creates or finds by name register here, once per base
// type they are created as. Registration is explicit (each library's RegisterTypes function) and
// idempotent; a name already taken by another type is a std::logic_error.
class TypeRegistry {
public:
    template <class Base, class T>
    static const TypeInfo<Base>& Register(std::string shortName, std::string fullName = {});
    // Names only, for abstract types and types made some other way.
    template <class T>
    static void RegisterName(std::string shortName, std::string fullName = {}) {
        RecordNames(std::type_index(typeid(T)), shortName, fullName.empty() ? shortName : fullName);
    }

    // By full name first, then by short name (the first type registered with it). Null when unknown.
    template <class Base>
    static const TypeInfo<Base>* Find(std::string_view name);
    template <class Base>
    static const TypeInfo<Base>* Find(std::type_index type);
    template <class Base>
    static std::unique_ptr<Base> Create(std::string_view name) {
        const auto* info = Find<Base>(name);
        return info ? info->factory() : nullptr;
    }
    // Created by name, and only when it is a Target too.
    template <class Base, class Target>
    static std::unique_ptr<Target> CreateAs(std::string_view name);
    // In registration order.
    template <class Base>
    static std::vector<const TypeInfo<Base>*> All();

    // The registered short name; for unregistered types the C++ name without its namespaces.
    template <class T>
    static std::string NameOf() {
        return NameOf(std::type_index(typeid(T)));
    }
    template <class Base>
        requires std::is_polymorphic_v<Base>
    static std::string NameOf(const Base& obj) {
        return NameOf(std::type_index(typeid(obj)));
    }
    static std::string NameOf(std::type_index type);
    static std::string FullNameOf(std::type_index type);
    static bool IsRegistered(std::type_index type);

    template <class Target, class U>
    static bool IsA(const U* obj) {
        return dynamic_cast<const Target*>(obj) != nullptr;
    }
    template <class Target, class U>
        requires(!std::is_pointer_v<U>)
    static bool IsA(const U& obj) {
        return dynamic_cast<const Target*>(&obj) != nullptr;
    }

private:
    template <class Base>
    struct Table {
        std::deque<TypeInfo<Base>> infos;
        std::unordered_map<std::string, std::size_t> byFull;
        std::unordered_map<std::string, std::size_t> byShort;
        std::unordered_map<std::type_index, std::size_t> byType;
    };
    template <class Base>
    static Table<Base>& TableOf() {
        static Table<Base> table;
        return table;
    }
    static void RecordNames(std::type_index type, const std::string& shortName, const std::string& fullName);
    [[noreturn]] static void ThrowTaken(const std::string& name, std::type_index existing, std::type_index type);
};

template <class Base, class T>
const TypeInfo<Base>& TypeRegistry::Register(std::string shortName, std::string fullName) {
    static_assert(std::is_base_of_v<Base, T>, "a registered type must derive from its base type");
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "a registered type needs a default constructor; use RegisterName for the others");
    if (shortName.empty()) throw std::invalid_argument("A type needs a name to be registered.");
    if (fullName.empty()) fullName = shortName;
    std::type_index type(typeid(T));
    auto& table = TableOf<Base>();
    if (auto it = table.byType.find(type); it != table.byType.end()) {
        const auto& existing = table.infos[it->second];
        if (existing.shortName == shortName && existing.fullName == fullName) return existing;
    }
    if (auto it = table.byFull.find(fullName); it != table.byFull.end())
        ThrowTaken(fullName, table.infos[it->second].type, type);
    RecordNames(type, shortName, fullName);
    std::size_t index = table.infos.size();
    table.infos.push_back(TypeInfo<Base>{shortName, fullName, type, [] { return std::unique_ptr<Base>(new T()); }});
    table.byFull.emplace(fullName, index);
    table.byShort.emplace(shortName, index);  // keeps the first type of a short name
    table.byType.emplace(type, index);
    return table.infos[index];
}

template <class Base>
const TypeInfo<Base>* TypeRegistry::Find(std::string_view name) {
    auto& table = TableOf<Base>();
    std::string key(name);
    if (auto it = table.byFull.find(key); it != table.byFull.end()) return &table.infos[it->second];
    if (auto it = table.byShort.find(key); it != table.byShort.end()) return &table.infos[it->second];
    return nullptr;
}

template <class Base>
const TypeInfo<Base>* TypeRegistry::Find(std::type_index type) {
    auto& table = TableOf<Base>();
    auto it = table.byType.find(type);
    return it == table.byType.end() ? nullptr : &table.infos[it->second];
}

template <class Base, class Target>
std::unique_ptr<Target> TypeRegistry::CreateAs(std::string_view name) {
    std::unique_ptr<Base> made = Create<Base>(name);
    if (auto* t = dynamic_cast<Target*>(made.get())) {
        made.release();
        return std::unique_ptr<Target>(t);
    }
    return nullptr;
}

template <class Base>
std::vector<const TypeInfo<Base>*> TypeRegistry::All() {
    std::vector<const TypeInfo<Base>*> out;
    for (const auto& info : TableOf<Base>().infos) out.push_back(&info);
    return out;
}

}  // namespace Engine

// Registers a component type under its C++ name: the name after the last "::" is the short name,
// the dotted whole the full name. A statement, for a library's RegisterTypes function.
#define ENGINE_REGISTER_COMPONENT(Type)                                                   \
    ::Engine::TypeRegistry::Register<::Engine::Component, Type>(                          \
        ::Engine::detail::ShortTypeName(#Type), ::Engine::detail::FullTypeName(#Type))
