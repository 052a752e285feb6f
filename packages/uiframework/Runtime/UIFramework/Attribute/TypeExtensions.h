#pragma once

#include "UIFramework/Attribute/TypeDescription.h"

namespace Brannock::UI {

// Subclass questions about described types against a type parameter.
class TypeExtensions {
public:
    // type derives from T, directly or not, and is not T.
    template <class T>
    static bool IsSubclassOf(const TypeDescription& type) {
        const TypeDescription& target = TypeDescription::Of<T>();
        for (const TypeDescription* t = type.BaseType; t; t = t->BaseType) {
            if (t == &target) return true;
        }
        return false;
    }
    // type is T or derives from it.
    template <class T>
    static bool IsEqualsOrSubclassOf(const TypeDescription& type) {
        return &type == &TypeDescription::Of<T>() || IsSubclassOf<T>(type);
    }
};

}  // namespace Brannock::UI
