/*
 * Runs StackExtensions::Remove on a vector used as a stack and on a std::stack with the same
 * contents, expecting the same return value and the same remaining entries from both.
 */
#include <stack>
#include <vector>

#include <gtest/gtest.h>

#include "UIFlow/Utils/StackExtensions.h"

namespace UIFlowTests {
namespace {

using Brannock::UIFlow::StackExtensions;

struct RemoveCase {
    const char* name;
    std::vector<int> stack;  // bottom first
    int element;
    // What Remove returns: the entry itself, or 0 when there was none to take.
    int removed;
    std::vector<int> after;
};

void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }


class StackRemoveTest : public ::testing::TestWithParam<RemoveCase> {};

// With 5, 7, 5, 9 and element 5 the upper 5 goes and 5, 7, 9 remains; taking the lower one would
// leave 7, 5, 9.
TEST_P(StackRemoveTest, TakesTheTopmostEqualEntryAndKeepsTheOthersInPlace) {
    const auto& c = GetParam();
    auto vectorStack = c.stack;
    EXPECT_EQ(StackExtensions::Remove(vectorStack, c.element), c.removed);
    EXPECT_EQ(vectorStack, c.after);

    std::stack<int, std::vector<int>> plainStack(c.stack);
    EXPECT_EQ(StackExtensions::Remove(plainStack, c.element), c.removed);
    std::vector<int> rest;
    // Popping yields the top first, so each value is inserted at the front to get back to
    // bottom-first order.
    for (; !plainStack.empty(); plainStack.pop()) rest.insert(rest.begin(), plainStack.top());
    EXPECT_EQ(rest, c.after);
}

// Entries are non-zero, so 0 is the empty value.
INSTANTIATE_TEST_SUITE_P(Cases, StackRemoveTest,
                         ::testing::Values(RemoveCase{"Top", {1, 2, 3}, 3, 3, {1, 2}},
                                           RemoveCase{"Bottom", {1, 2, 3}, 1, 1, {2, 3}},
                                           RemoveCase{"Middle", {1, 2, 3}, 2, 2, {1, 3}},
                                           RemoveCase{"TwiceTakesTheUpper", {5, 7, 5, 9}, 5, 5, {5, 7, 9}},
                                           RemoveCase{"Absent", {1, 2}, 4, 0, {1, 2}},
                                           RemoveCase{"Empty", {}, 1, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace UIFlowTests
