#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/StableSort.h"

namespace {

using Item = std::pair<int, int>;  // key, then the place it started in

bool ByKey(const Item& a, const Item& b) { return a.first < b.first; }

// Lists with runs of equal keys, where an unstable sort shows: the order must be std::stable_sort's.
TEST(StableSortInPlace, GivesTheOrderOfTheStandardStableSort) {
    const std::vector<std::vector<int>> keys = {
        {}, {3}, {2, 1}, {1, 1, 1}, {3, 1, 2, 1, 3, 0}, {5, 4, 3, 2, 1}, {0, 2, 0, 2, 1, 1, 0}, {1, 2, 3, 4},
    };
    for (const auto& list : keys) {
        std::vector<Item> items;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) items.emplace_back(list[i], i);
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(), ByKey);
        Engine::StableSortInPlace(items.begin(), items.end(), ByKey);
        EXPECT_EQ(items, expected) << "with " << list.size() << " keys";
    }
}

}  // namespace
