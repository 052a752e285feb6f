/*
 * Checks number wrappers that store a value plus a random offset and subtract the offset on
 * reading. Ordinary construction and assignment draw the offset from the engine's random source,
 * while FromStored sets both fields, so its results can be worked out by hand. The integer types
 * wrap at their limits; the float cases use sums that single precision holds exactly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

#include "Engine/Core/Random.h"
#include "SafeValues/Offset.h"
#include "SafeValues/SafeFloat.h"
#include "SafeValues/SafeInt.h"
#include "SafeValues/SafeLong.h"

using namespace Brannock::SafeValues;

TEST(SafeInt, NeverAssignedReadsZero) {
    SafeInt s;
    EXPECT_EQ(s.Value(), 0);
    EXPECT_EQ(SafeInt::ToInt(s), 0);
    EXPECT_EQ(s.ToString(), "0");
    // Both fields are zero, so default construction draws no offset.
    EXPECT_EQ(s.StoredValue(), 0);
    EXPECT_EQ(s.StoredOffset(), 0);
}

TEST(SafeInt, EveryAssignmentDrawsANewOffsetAndKeepsTheValue) {
    SafeInt s;
    std::set<int32_t> offsets;
    for (int i = 0; i < 20; ++i) {
        s.SetValue(42);
        EXPECT_EQ(s.Value(), 42);
        EXPECT_EQ(static_cast<int32_t>(s), 42);
        EXPECT_NE(s.StoredValue(), 42);  // the plain value never sits in a field
        offsets.insert(s.StoredOffset());
    }
    // Draws may repeat, so the test asks only for more than one distinct offset among the twenty.
    EXPECT_GT(offsets.size(), 1u);
}

TEST(SafeInt, LimitsWrapAroundAndReadBack) {
    for (int32_t v : {INT32_MAX, INT32_MIN, -1, 0, 1}) {
        SafeInt s = SafeInt::FromInt(v);
        EXPECT_EQ(s.Value(), v);
    }
    SafeInt max(INT32_MAX);
    EXPECT_LT(max.StoredValue(), 0);  // stored past the limit, so negative
    // INT32_MIN - 1 wraps around to INT32_MAX.
    EXPECT_EQ(SafeInt::FromStored(INT32_MIN, 1).Value(), INT32_MAX);
}

TEST(SafeInt, StoredFieldsAreRestoredAsTheyAre) {
    EXPECT_EQ(SafeInt::FromStored(105, 100).Value(), 5);
    // A stored 0 is not taken as unassigned: 0 - 100 = -100.
    EXPECT_EQ(SafeInt::FromStored(0, 100).Value(), -100);
    SafeInt negative(-1234567);
    EXPECT_EQ(negative.ToString(), "-1234567");
}

TEST(SafeValuesOffset, OffsetsAreSpreadOverOneTo7776) {
    int32_t lowest = INT32_MAX;
    int32_t highest = INT32_MIN;
    for (int i = 0; i < 10000; ++i) {
        int32_t o = Offset::RandomOffset();
        ASSERT_GE(o, 1);
        ASSERT_LE(o, 7776);
        lowest = std::min(lowest, o);
        highest = std::max(highest, o);
    }
    // Loose bounds, about 1000 from either end, because random draws need not reach 1 or 7776.
    EXPECT_LT(lowest, 1000);
    EXPECT_GT(highest, 6776);
}

TEST(SafeValuesOffset, ASeededEngineRandomSourceRepeatsTheOffsets) {
    Engine::Random::InitState(42);
    // Two draws in a row; after reseeding, the same order of construction must replay both.
    const int32_t first = SafeInt(10).StoredOffset();
    const int32_t second = SafeInt(10).StoredOffset();
    Engine::Random::InitState(42);
    EXPECT_EQ(SafeInt(10).StoredOffset(), first);
    EXPECT_EQ(SafeInt(10).StoredOffset(), second);
}

TEST(SafeLong, WrapsInSixtyFourBits) {
    // 1 << 40 does not fit in 32 bits, so a narrowing step anywhere would show.
    for (int64_t v : {INT64_MAX, INT64_MIN, int64_t{-5}, int64_t{1} << 40}) EXPECT_EQ(SafeLong(v).Value(), v);
    EXPECT_EQ(SafeLong::FromStored(INT64_MIN, 1).Value(), INT64_MAX);
    EXPECT_EQ(SafeLong().ToString(), "0");
    EXPECT_EQ(SafeLong(-9000000000).ToString(), "-9000000000");
}

TEST(SafeFloat, ReadsThePlainValueInSinglePrecision) {
    SafeFloat f(2.5f);
    EXPECT_EQ(f.Value(), 2.5f);  // exact: 2.5 + offset is representable
    EXPECT_EQ(SafeFloat::FromStored(101.5f, 100).Value(), 1.5f);
    EXPECT_EQ(SafeFloat().Value(), 0.0f);
    EXPECT_EQ(SafeFloat::FromStored(100.25f, 100).ToString(), "0.25");
    // A whole number is written without a decimal part.
    EXPECT_EQ(SafeFloat::FromStored(-2.0f, 0).ToString(), "-2");
}
