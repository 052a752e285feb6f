#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/TypeRegistry.h"
#include "UIFramework/Attribute/Attribute.h"

namespace Brannock::UI {

class TypeDescription;

// One field of a described type.
struct FieldInfo {
    std::string Name;
    bool IsPublic = false;
    bool IsStatic = false;
    std::type_index FieldType = typeid(void);
    // Its own attributes, in declaration order.
    std::vector<std::shared_ptr<const Attribute>> Attributes;
    const TypeDescription* DeclaringType = nullptr;
    // Reads the value from an object of the declaring type (ignored for a class-wide field).
    std::function<std::any(const void* owner)> Read;
};

template <class T>
class TypeBuilder;

// C++ has no reflection: a type that wants its fields and attributes known describes them in a
// static DescribeType(TypeBuilder<T>&). Of<T>() builds the description on first use; a type
// without DescribeType gets a bare one (its name, no base, no fields, no attributes).
class TypeDescription {
public:
    std::type_index Type = typeid(void);
    std::string Name;
    // The described base class, or null.
    const TypeDescription* BaseType = nullptr;
    // Declared by this type itself, in declaration order.
    std::vector<FieldInfo> Fields;
    // Its own class attributes, in declaration order.
    std::vector<std::shared_ptr<const Attribute>> Attributes;
    // From a pointer to this type's object to its BaseType part.
    std::function<const void*(const void*)> ToBase;

    template <class T>
    static const TypeDescription& Of();
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeDescription& d) : _d(d) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "a base must be a base class");
        _d.BaseType = &TypeDescription::Of<B>();
        _d.ToBase = [](const void* p) -> const void* { return static_cast<const B*>(static_cast<const T*>(p)); };
        return *this;
    }
    template <class A, class... Args>
    TypeBuilder& Attribute(Args&&... args) {
        _d.Attributes.push_back(std::make_shared<const A>(std::forward<Args>(args)...));
        return *this;
    }
    template <class F>
    TypeBuilder& Field(std::string name, F T::*member, bool isPublic,
                       std::vector<std::shared_ptr<const UI::Attribute>> attributes = {}) {
        FieldInfo f;
        f.Name = std::move(name);
        f.IsPublic = isPublic;
        f.FieldType = typeid(F);
        f.Attributes = std::move(attributes);
        f.DeclaringType = &_d;
        f.Read = [member](const void* owner) { return std::any(static_cast<const T*>(owner)->*member); };
        _d.Fields.push_back(std::move(f));
        return *this;
    }
    template <class F>
    TypeBuilder& StaticField(std::string name, const F* field, bool isPublic,
                             std::vector<std::shared_ptr<const UI::Attribute>> attributes = {}) {
        FieldInfo f;
        f.Name = std::move(name);
        f.IsPublic = isPublic;
        f.IsStatic = true;
        f.FieldType = typeid(F);
        f.Attributes = std::move(attributes);
        f.DeclaringType = &_d;
        f.Read = [field](const void*) { return std::any(*field); };
        _d.Fields.push_back(std::move(f));
        return *this;
    }

private:
    TypeDescription& _d;
};

template <class T>
const TypeDescription& TypeDescription::Of() {
    // Built in place: its fields point back at it.
    static TypeDescription description;
    static const bool built = [] {
        description.Type = typeid(T);
        description.Name = Engine::TypeRegistry::NameOf<T>();
        if constexpr (requires(TypeBuilder<T> & b) { T::DescribeType(b); }) {
            TypeBuilder<T> builder(description);
            T::DescribeType(builder);
        }
        return true;
    }();
    (void)built;
    return description;
}

}  // namespace Brannock::UI
