/*
 * Pins down three outside forms of a currency amount: its display text with a sprite tag, its
 * saved bytes, and the config JSON it is read from.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Currency/GameResource.h"
#include "Scripts/Currency/GameResourceSave.h"
#include "Scripts/Data/Codec/RecordCodec.h"

namespace {

using Geartide::Currency;
using Geartide::GameResource;

TEST(GameResource, TextNamesTheCurrencySpriteThenTheAmount) {
    EXPECT_EQ(GameResource().ToString(), "<sprite name=\"Unknown\"> 0");
    EXPECT_EQ(GameResource(25, Currency::Gems).ToString(), "<sprite name=\"Gems\"> 25");
    EXPECT_EQ(GameResource(-3, Currency::ExperienceTokens).ToString(), "<sprite name=\"ExperienceTokens\"> -3");
}

TEST(GameResource, SavedAsAmountThenCurrencyBothAlwaysWritten) {
    using Geartide::Data::Codec::Decode;
    using Geartide::Data::Codec::Encode;
    // 08 and 10 are the varint tags of fields 1 and 2. The explicit length 4 is needed because a
    // plain literal would end at its first zero byte.
    EXPECT_EQ(Encode(GameResource()), std::string("\x08\x00\x10\x00", 4));
    // 0x19 is 25 and 03 is Gems.
    EXPECT_EQ(Encode(GameResource(25, Currency::Gems)), "\x08\x19\x10\x03");
    const auto read = Decode<GameResource>(std::string("\x08\x07\x10\x08", 4));
    EXPECT_EQ(read, GameResource(7, Currency::Snack));
}

TEST(GameResource, ReadsFromConfigJsonByNameOrNumber) {
    GameResource byName;
    byName.FromJson(nlohmann::json::parse(R"({ "_currency": "Bucks", "_amount": 40 })"));
    EXPECT_EQ(byName, GameResource(40, Currency::Bucks));
    GameResource byNumber;
    byNumber.FromJson(nlohmann::json::parse(R"({ "_currency": 3, "_amount": 2 })"));
    EXPECT_EQ(byNumber, GameResource(2, Currency::Gems));
    // An unknown currency name, an amount above the 32-bit maximum of 2147483647, and an array in
    // place of an object.
    for (const char* bad : {R"({ "_currency": "Coins" })", R"({ "_amount": 3000000000 })", R"([1, 2])"}) {
        SCOPED_TRACE(bad);
        GameResource r;
        EXPECT_THROW(r.FromJson(nlohmann::json::parse(bad)), std::invalid_argument);
    }
}

}  // namespace
