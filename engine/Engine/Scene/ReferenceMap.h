#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

// Original → clone, for every object and component of a cloned subtree. Components remap their
// Ref fields through it so that references inside the subtree point into the clone.
class ReferenceMap {
public:
    void Add(const Object* original, Object* clone) { _map[original] = clone; }
    // The clone of an original, or null when the original is outside the cloned subtree.
    Object* Find(const Object* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? nullptr : it->second;
    }
    std::size_t Size() const { return _map.size(); }

    // Repoints each reference (Ref<T> or a vector of them) that targets the cloned subtree.
    template <class... R>
    void Remap(R&... refs) const {
        (RemapOne(refs), ...);
    }

private:
    template <class T>
    void RemapOne(Ref<T>& ref) const {
        if (Object* clone = Find(detail::AsObject(ref.Get()))) ref = Ref<T>(dynamic_cast<T*>(clone));
    }
    template <class T>
    void RemapOne(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs) RemapOne(r);
    }

    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace Engine
