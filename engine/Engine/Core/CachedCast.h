#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// dynamic_cast<To*>(from), answered from a small cache by the object's most-derived type. A cast
// that fails, or crosses to a second base, walks the type's bases with a name compare at each; in
// every complete object of one type the target sits at the same offset, so the walk is made once
// per type (again only when two types share a slot). Only for complete objects: one under
// construction or destruction has another layout under the same type. For the lookups by type
// made every frame (the components an object lists, which are always complete).
template <class To, class From>
To* CachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From> && !std::is_const_v<From>, "a pointer to a polymorphic, non-const type");
    if (!from) return nullptr;
    if constexpr (std::is_base_of_v<To, From>) {
        return from;
    } else {
        constexpr std::ptrdiff_t Missing = PTRDIFF_MIN;
        struct Slot {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = Missing;
        };
        constexpr std::size_t Slots = 64;
        thread_local Slot slots[Slots];
        const std::type_info* type = &typeid(*from);
        Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % Slots];
        char* bytes = reinterpret_cast<char*>(from);
        if (slot.type != type) {
            To* to = dynamic_cast<To*>(from);
            slot = {type, to ? reinterpret_cast<const char*>(to) - bytes : Missing};
            return to;
        }
        return slot.offset == Missing ? nullptr : reinterpret_cast<To*>(bytes + slot.offset);
    }
}

}  // namespace Engine
