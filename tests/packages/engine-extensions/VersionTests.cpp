/*
 * Pins down how a version is read from text, ordered, hashed and stored as JSON. Lenient parsing
 * fills missing parts with zero and ignores what follows the numbers it could read, while strict
 * parsing insists on three parts. Comparisons of text parse both sides first and answer false when
 * one cannot be read. The tests share no state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "EngineExtensions/Version/Version.h"

using Brannock::Version;

namespace {

TEST(VersionTest, LenientParsing) {
    struct Case {
        const char* text;
        bool ok;
        Version expected;
    };
    // Reading starts at the first character, which must be a digit, so "v1.0" and " 1.0.0" fail.
    // It stops where no further number follows: "1..2" keeps just the 1 and "7.x" just the 7.
    // Parts are 32-bit: 2147483647 is accepted and one more is not. A part that is too large fails
    // the whole text, so "1.99999999999.0" does not become 1.0.0.
    Case cases[] = {
        {"1.2.3", true, Version(1, 2, 3)},
        {"1.2.3-beta7", true, Version(1, 2, 3)},
        {"1.2.3.4", true, Version(1, 2, 3)},
        {"01.002.0003", true, Version(1, 2, 3)},
        {"1", true, Version(1, 0, 0)},
        {"1.2", true, Version(1, 2, 0)},
        {"1..2", true, Version(1, 0, 0)},
        {"7.x", true, Version(7, 0, 0)},
        {"v1.0", false, Version()},
        {" 1.0.0", false, Version()},
        {"", false, Version()},
        {"beta", false, Version()},
        {"2147483647.0.1", true, Version(2147483647, 0, 1)},
        {"2147483648.0.1", false, Version()},
        {"1.99999999999.0", false, Version()},
    };
    for (const auto& c : cases) {
        // A value unlike any expected result shows that a failed parse resets the output instead
        // of leaving it alone.
        Version v(9, 9, 9);
        EXPECT_EQ(Version::TryParse(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
        // The constructor reads as leniently as TryParse but has no way to report failure: bad
        // text gives the default version.
        EXPECT_EQ(Version(std::string_view(c.text)), c.expected) << c.text;
    }
}

TEST(VersionTest, StrictParsingNeedsAllThreeParts) {
    Version v(4, 4, 4);
    EXPECT_FALSE(Version::TryParse("1", v, true));
    // The major part was readable, yet nothing of it is kept: 4.4.4 becomes the default version,
    // not 1.0.0.
    EXPECT_EQ(v, Version());
    EXPECT_FALSE(Version::TryParse("1.2", v, true));
    EXPECT_TRUE(Version::TryParse("1.2.3-rc1", v, true));
    EXPECT_EQ(v, Version(1, 2, 3));
}

// Turns the outcome of Parse into text, so one comparison covers both the kind of exception and
// its message. Handlers are tried in order, so the one that reads the parameter name is listed
// ahead of std::logic_error.
std::string ParseError(const char* text, bool strict) {
    try {
        Version::Parse(text, strict);
    } catch (const Brannock::InvalidVersionException& e) {
        return std::string("argument(") + e.ParamName() + "): " + e.what();
    } catch (const std::logic_error& e) {
        return std::string("operation: ") + e.what();
    }
    return "none";
}

TEST(VersionTest, ParseErrors) {
    // Two kinds of failure are kept apart. A missing part in strict mode is an operation error
    // that names the part, while text with no leading number is an argument error in both modes.
    EXPECT_EQ(ParseError("1", true), "operation: Invalid version (no minor version given in strict mode)");
    EXPECT_EQ(ParseError("1.2", true), "operation: Invalid version (no patch version given in strict mode)");
    EXPECT_EQ(ParseError("v1.0", true), "argument(version): Invalid version 'v1.0'.");
    EXPECT_EQ(ParseError("v1.0", false), "argument(version): Invalid version 'v1.0'.");
    EXPECT_EQ(ParseError("", false), "argument(version): Invalid version ''.");
    EXPECT_EQ(ParseError("1", false), "none");
    EXPECT_EQ(Version::Parse("3.4.5"), Version(3, 4, 5));
}

TEST(VersionTest, OrderingIsNumericPartByPart) {
    // Parts compare as numbers: 10 is above 9, although as text "1.10.0" would sort before
    // "1.9.9".
    EXPECT_GT(Version(1, 10, 0), Version(1, 9, 9));
    EXPECT_GT(Version(2, 0, 0), Version(1, 99, 99));
    EXPECT_LT(Version(1, 2, 3), Version(1, 2, 4));
    EXPECT_EQ(Version(1, 2, 3).CompareTo(Version(1, 2, 3)), 0);
    EXPECT_EQ(Version(1, 2, 3).CompareTo(Version(1, 3, 0)), -1);
    // The result is just the sign, 1 and not the difference 4.
    EXPECT_EQ(Version(5, 0, 0).CompareTo(Version(1, 3, 0)), 1);
    EXPECT_TRUE(Version(1, 2, 3) <= Version(1, 2, 3));
    EXPECT_TRUE(Version(1, 2, 3) >= Version(1, 2, 3));
    EXPECT_TRUE(Version(1, 2, 3) != Version(1, 2, 0));
    EXPECT_TRUE(Version::Greater(Version(1, 10, 0), Version(1, 9, 9)));
    EXPECT_TRUE(Version::LessOrEqual(Version(1, 9, 9), Version(1, 9, 9)));
    EXPECT_FALSE(Version::Less(Version(1, 9, 9), Version(1, 9, 9)));
    EXPECT_EQ(Version::Compare(Version(0, 0, 1), Version(0, 0, 2)), -1);
}

TEST(VersionTest, TextComparisons) {
    EXPECT_TRUE(Version::Greater("1.10.0", "1.9.9"));
    // The missing patch counts as 0, so this compares 1.9.0 with 1.9.1.
    EXPECT_TRUE(Version::Less("1.9", "1.9.1"));
    EXPECT_TRUE(Version::Equals("1.2", "1.2.0-beta"));
    EXPECT_TRUE(Version::GreaterOrEqual("2", "2.0.0"));
    EXPECT_TRUE(Version::LessOrEqual("2", "2.0.0"));
    EXPECT_TRUE(Version::Equals(Version(3, 1, 0), "3.1"));
    // Unreadable text parses to the default version, which equals 0.0.0. The comparison must
    // therefore look at whether parsing succeeded and not only at the parsed value.
    EXPECT_FALSE(Version::Equals(Version(0, 0, 0), "not a version"));
    EXPECT_FALSE(Version::Greater("not a version", "1.0.0"));
    EXPECT_FALSE(Version::Less("not a version", "1.0.0"));
    // Even identical texts are not equal when they cannot be read, much as NaN is not equal to
    // itself.
    EXPECT_FALSE(Version::Equals("x", "x"));
}

TEST(VersionTest, TextHashAndStoredForm) {
    EXPECT_EQ(Version(1, 2, 3).ToString(), "1.2.3");
    EXPECT_EQ(Version(7).ToString(), "7.0.0");
    EXPECT_EQ(Version(1, 2).ToString(), "1.2.0");
    // Worked through: 1 * 397 = 397, xor 2 gives 399, times 397 gives 158403, xor 3 gives 158400.
    EXPECT_EQ(Version(1, 2, 3).GetHashCode(), ((1 * 397) ^ 2) * 397 ^ 3);
    // Wraps like 32-bit arithmetic instead of overflowing.
    EXPECT_EQ(Version(2147483647, 2147483647, 0).GetHashCode(),
              static_cast<int32_t>((static_cast<uint32_t>(2147483647) * 397u ^ 2147483647u) * 397u));
    // The repeated 1.0.0 collapses only if the hash and the equality agree.
    std::unordered_set<Version> set{Version(1, 0, 0), Version(1, 0, 0), Version(0, 1, 0)};
    EXPECT_EQ(set.size(), 2u);

    nlohmann::json json = Version(4, 5, 6);
    EXPECT_EQ(json, nlohmann::json::parse(R"({"_major":4,"_minor":5,"_patch":6})"));
    // A field missing from the JSON reads as 0.
    EXPECT_EQ(nlohmann::json::parse(R"({"_major":2,"_minor":1})").get<Version>(), Version(2, 1, 0));
}

TEST(VersionTest, AStoredNumberThatDoesNotFitIsRefusedNamingItsField) {
    // The numbers fail in different ways: 4294967297 would silently become 1 if cut to 32 bits,
    // 1e20 is beyond even 64 bits, and 1.5 has a fraction. The message must name the field
    // concerned.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_major": 4294967297})", "\"_major\" must be a whole number"},
        {R"({"_minor": 1e20})", "\"_minor\" must be a whole number"},
        {R"({"_patch": 1.5})", "\"_patch\" must be a whole number"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            nlohmann::json::parse(text).get<Version>();
            // ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
