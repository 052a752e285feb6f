#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"

namespace Geartide {

// The objects a request driver keeps, each once, in the order they came; held by references that
// read empty once an object is destroyed.
template <class T>
class WaitingObjects {
public:
    int Count() const { return static_cast<int>(_objects.size()); }
    bool Empty() const { return _objects.empty(); }
    bool Contains(const T* object) const {
        return std::ranges::any_of(_objects, [object](const auto& o) { return o.Get() == object; });
    }
    // False, adding nothing, when it is listed.
    bool Add(T* object) {
        if (Contains(object)) return false;
        _objects.emplace_back(object);
        return true;
    }
    // False when it was not listed.
    bool Remove(const T* object) {
        return std::erase_if(_objects, [object](const auto& o) { return o.Get() == object; }) > 0;
    }
    // The first one's transform; null when none is listed or it is gone.
    Engine::Transform* FrontTransform() const {
        T* first = _objects.empty() ? nullptr : _objects.front().Get();
        return first ? first->Transform() : nullptr;
    }

private:
    std::vector<Engine::Ref<T>> _objects;
};

}  // namespace Geartide
