#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "UIFramework/Attribute/TypeDescription.h"

namespace Brannock::UI {

// Fields and attributes of described types (TypeDescription).
class AttributeHelper {
public:
    // The type's own fields, then its base's, down to the root; empty for no type.
    static std::vector<const FieldInfo*> GetAllFields(const TypeDescription* type) {
        std::vector<const FieldInfo*> out;
        for (const TypeDescription* t = type; t; t = t->BaseType) {
            for (const auto& f : t->Fields) out.push_back(&f);
        }
        return out;
    }
    // GetAllFields as a list; T plays no part.
    template <class T>
    static std::vector<const FieldInfo*> GetFields(const TypeDescription* type) {
        return GetAllFields(type);
    }

    // The field's value read from owner when it is a T; empty otherwise, and when owner is not of
    // the field's declaring type (or derived from it).
    template <class T, class O>
    static std::optional<T> GetFieldValue(const O& owner, const FieldInfo& field) {
        const TypeDescription* type = &TypeDescription::Of<O>();
        const void* part = &owner;
        while (type && type != field.DeclaringType) {
            if (!type->ToBase) return std::nullopt;
            part = type->ToBase(part);
            type = type->BaseType;
        }
        if (!type) return std::nullopt;
        std::any value = field.Read(part);
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        return std::nullopt;
    }

    // Whether one of the field's own attributes is a T.
    template <class T>
    static bool IsExistFieldAttribute(const FieldInfo& field) {
        return GetFieldAttribute<T>(field) != nullptr;
    }
    template <class T>
    static bool IsExistFieldAttribute(const FieldInfo& field, std::shared_ptr<const T>& attribute) {
        attribute = GetFieldAttribute<T>(field);
        return attribute != nullptr;
    }
    // The first of the field's own attributes that is a T, or null.
    template <class T>
    static std::shared_ptr<const T> GetFieldAttribute(const FieldInfo& field) {
        return FirstOf<T>(field.Attributes);
    }
    // The first of the type's own attributes (not its bases') that is a T, or null.
    template <class T>
    static std::shared_ptr<const T> GetClassAttribute(const TypeDescription& type) {
        return FirstOf<T>(type.Attributes);
    }

private:
    template <class T>
    static std::shared_ptr<const T> FirstOf(const std::vector<std::shared_ptr<const Attribute>>& attributes) {
        for (const auto& a : attributes) {
            if (auto typed = std::dynamic_pointer_cast<const T>(a)) return typed;
        }
        return nullptr;
    }
};

}  // namespace Brannock::UI
