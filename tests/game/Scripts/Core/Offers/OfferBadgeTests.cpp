// What a badge and a VIP visitor show and give.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Core/Offers/OfferBadgeView.h"
#include "Scripts/Core/Visitors/VipVisitorActor.h"

namespace OfferBadgeTests {

using Geartide::Core::Offers::OfferBadgeView;
using Geartide::Core::Visitors::VipVisitorActor;

// The fraction is cut off, not rounded: 125.7 becomes 125 whole seconds, which is 2 * 60 + 5, so
// "2M 5S". There is no hour unit, so 3600 reads "60M 0S", and a time below zero shows "0S" without
// a sign.
TEST(OfferBadge, TheTimeLeftIsWholeSecondsWithMinutesFromAMinuteOn) {
    struct Case {
        float left;
        const char* text;
    };
    for (const Case& c : {Case{125.7f, "2M 5S"}, Case{60.0f, "1M 0S"}, Case{59.9f, "59S"}, Case{0.4f, "0S"},
                          Case{3600.0f, "60M 0S"}, Case{-0.5f, "0S"}})
        EXPECT_EQ(OfferBadgeView::TimerText(c.left), c.text) << c.left;
}

// The ties carry the test: 2.5 goes down to 2, where rounding half away from zero would give 3,
// and 3.5 goes up to 4.
TEST(VipVisitor, TheBucksOfADropAreRoundedHalfToEven) {
    struct Case {
        float bucks;
        int dropped;
    };
    for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4f, 2}, Case{2.6f, 3}, Case{5.0f, 5}})
        EXPECT_EQ(VipVisitorActor::RoundBucks(c.bucks), c.dropped) << c.bucks;
}

}  // namespace OfferBadgeTests
