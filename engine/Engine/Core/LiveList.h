#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

// The live instances of one kind (effects, sounds), in the order they were made, walked every
// frame. A walk reaches those listed when it starts that are still listed when it gets to them:
// one removed during it (the one being visited too) is not reached, and one added waits for the
// next walk. The walk goes by index, so that it copies nothing and asks no one whether it is alive.
template <class T>
class LiveList {
public:
    const std::vector<T*>& Items() const { return _items; }
    void Add(T* item) { _items.push_back(item); }
    void Remove(T* item) {
        const auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return;
        const std::size_t at = static_cast<std::size_t>(it - _items.begin());
        _items.erase(it);
        if (at < _next) --_next;
        if (at < _end) --_end;
    }

    template <class F>
    void ForEach(F&& f) {
        // A walk within a walk gives the outer one back its place after; removals made during the
        // inner one are not counted for the outer.
        const std::size_t outerNext = _next;
        const std::size_t outerEnd = _end;
        _next = 0;
        _end = _items.size();
        while (_next < _end) f(_items[_next++]);
        _next = outerNext;
        _end = outerEnd;
    }

private:
    std::vector<T*> _items;
    // The walk under way: the index of the next item it visits and the end of what it walks.
    std::size_t _next = 0;
    std::size_t _end = 0;
};

}  // namespace Engine
