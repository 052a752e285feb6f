#pragma once

#include <iterator>
#include <utility>

namespace Engine {

// A stable sort in place, with no buffer: std::stable_sort takes one from the heap on every call.
// For the short lists sorted every frame (hits under a pointer, cameras); its time grows with the
// square of the length, so long lists keep std::stable_sort.
template <class It, class Less>
void StableSortInPlace(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        while (j != first) {
            It before = std::prev(j);
            if (!less(value, *before)) break;
            *j = std::move(*before);
            j = before;
        }
        *j = std::move(value);
    }
}

}  // namespace Engine
