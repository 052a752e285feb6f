/*
 * Checks the way from JSON text to typed numbers. ParseJson refuses nesting that is too deep and
 * invalid text, with errors that name the file; FitNumber converts a number only if the target
 * type can hold it; JsonNumber::Read looks up a field and turns a misfit into an error naming that
 * field.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"
#include "Engine/Core/JsonText.h"

namespace {

// Even levels open arrays and odd ones objects, then the closers follow in reverse: depth 3 gives
// [{"a":[1]}]. Both kinds of bracket thus count towards the depth.
std::string Nested(int depth, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"a\":" : "[";
    text += inner;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
    return text;
}

// Gives the error's text, or an empty string when the text parses. Only runtime_error is caught,
// so the JSON library's own parse exception would escape and fail the test.
std::string Refusal(const std::string& text) {
    try {
        Engine::ParseJson(text, "Scenes/Deep.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

TEST(JsonText, NestingUpToTheLimitParsesAndDeeperIsRefusedNamingTheFile) {
    EXPECT_EQ(Refusal(Nested(Engine::MaxJsonDepth)), "");
    EXPECT_EQ(Refusal(Nested(Engine::MaxJsonDepth + 1)),
              "Scenes/Deep.json nests arrays and objects deeper than 256 levels.");
    // Far deeper than the stack could walk, and unclosed: refused before anything is built.
    EXPECT_NE(Refusal(std::string(1'000'000, '[')).find("deeper than 256"), std::string::npos);
}

TEST(JsonText, BracketsInsideTextsDoNotCount) {
    const std::string brackets(1000, '[');
    // Were the quoted brackets counted, this would be 256 + 1000 levels deep and refused.
    EXPECT_EQ(Refusal(Nested(Engine::MaxJsonDepth, "\"" + brackets + "\"")), "");
    // An escaped quote does not end the text.
    EXPECT_EQ(Refusal(Nested(Engine::MaxJsonDepth, "\"\\\"" + brackets + "\"")), "");
    // The JSON text holds an escaped backslash, so the quote after it does close the text and the
    // value is a bracket and one backslash.
    EXPECT_EQ(Engine::ParseJson(R"({"a": "[\\"})", "x")["a"], "[\\");
}

TEST(JsonText, InvalidTextNamesTheFile) {
    EXPECT_NE(Refusal("{ \"objects\": ").find("Scenes/Deep.json is not valid JSON: "), std::string::npos);
    EXPECT_NE(Refusal("").find("Scenes/Deep.json is not valid JSON"), std::string::npos);
    EXPECT_THROW(Engine::ReadJsonFile("/nonexistent/x.json"), std::runtime_error);
}

TEST(FitNumber, ConvertsOnlyWhatFits) {
    using Engine::FitNumber;
    // One past the largest int32_t. A double holds it and its neighbours exactly, so the cases
    // below sit right on the limits.
    const double two31 = 2147483648.0;
    struct Case {
        double value;
        std::optional<int32_t> asInt;
        std::optional<uint32_t> asUnsigned;
    };
    const Case cases[] = {
        {3, 3, 3u},
        {3.5, std::nullopt, std::nullopt},
        {-1, -1, std::nullopt},
        {two31 - 1, 2147483647, 2147483647u},
        {two31, std::nullopt, 2147483648u},
        {-two31, std::numeric_limits<int32_t>::min(), std::nullopt},
        {-two31 - 1, std::nullopt, std::nullopt},
        {4294967296.0, std::nullopt, std::nullopt},
        {1e20, std::nullopt, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FitNumber<int32_t>(c.value), c.asInt);
        EXPECT_EQ(FitNumber<uint32_t>(c.value), c.asUnsigned);
    }
    // 2^32 + 1 would become 1 if simply cut to 32 bits.
    EXPECT_EQ(FitNumber<int32_t>(int64_t{4294967297}), std::nullopt);
    // 2^63 is one past the largest int64_t.
    EXPECT_EQ(FitNumber<int64_t>(uint64_t{1} << 63), std::nullopt);
    EXPECT_EQ(FitNumber<float>(1e300), std::nullopt);
    EXPECT_EQ(FitNumber<float>(-1e300), std::nullopt);
    EXPECT_EQ(FitNumber<float>(0.5), 0.5f);
    // NaN is refused even where the type could hold it.
    EXPECT_EQ(FitNumber<double>(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

TEST(JsonNumber, ARefusalNamesTheFieldAndAMissingFieldKeepsTheFallback) {
    using Engine::JsonNumber::Read;
    const auto doc = nlohmann::json::parse(R"({"Count": 1e20, "layer": 4294967297, "size": -1, "name": "x",
                                               "ok": 7, "whole": 2.0, "speed": 1e300})");
    struct Case {
        const char* key;
        const char* message;
    };
    const Case refused[] = {
        {"Count", "\"Count\" must be a whole number from -2147483648 to 2147483647, not 1e+20"},
        {"layer", "\"layer\" must be a whole number from -2147483648 to 2147483647, not 4294967297"},
        {"name", "\"name\" must be a whole number from -2147483648 to 2147483647, not string"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.key);
        try {
            // The fallback's type picks the type to read, so int32_t{0} sets the range named in
            // the message.
            Read(doc, c.key, int32_t{0});
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(Read(doc, "size", uint32_t{0}), std::invalid_argument);
    EXPECT_THROW(Read(doc, "speed", 0.0f), std::invalid_argument);
    EXPECT_EQ(Read(doc, "ok", int32_t{0}), 7);
    // 2.0 is stored as a floating-point number but has no fraction, so it reads as an integer.
    EXPECT_EQ(Read(doc, "whole", int32_t{0}), 2);
    // The same 1e300 that a float fallback refuses fits a double.
    EXPECT_EQ(Read(doc, "speed", 0.0), 1e300);
    EXPECT_EQ(Read(doc, "missing", int32_t{5}), 5);
}

}  // namespace
