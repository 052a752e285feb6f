/*
 * Feeds damaged or mismatched bundle texts to the bundle parser and checks that each is refused
 * with a std::runtime_error whose text holds the expected reason, then that a text made by the
 * writer parses back.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/RemoteContent/Bundle.h"

namespace RC = Engine::RemoteContent;

namespace {

TEST(Bundle, ABadBundleTextIsRefusedSayingWhy) {
    std::string deep = R"({ "bundle": "core", "formatVersion": 1, "assets": { "a": )";
    // 300 nested arrays inside two objects go past 256 levels, while the brackets still balance,
    // so depth is the only fault.
    deep += std::string(300, '[') + std::string(300, ']') + "} }";
    struct Case {
        std::string text;
        const char* message;
    };
    // 4294967297 is 2^32 + 1, which would pass as version 1 if it were cut to 32 bits.
    const Case cases[] = {
        {"{ \"bundle\": ", "The bundle 'core' is not valid JSON"},
        {deep, "The bundle 'core' nests arrays and objects deeper than 256 levels"},
        {R"({ "bundle": "core", "formatVersion": 4294967297, "assets": {} })", "unknown \"formatVersion\""},
        {R"({ "bundle": "core", "formatVersion": 2, "assets": {} })", "unknown \"formatVersion\""},
        {R"({ "bundle": "core", "formatVersion": 1.0, "assets": {} })", "unknown \"formatVersion\""},
        {R"({ "bundle": "views", "formatVersion": 1, "assets": {} })", "holds the bundle 'views' instead"},
        {R"({ "bundle": "core", "formatVersion": 1 })", "has no \"assets\" object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            RC::Bundle::Parse(c.text, "core");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(RC::Bundle::Parse(RC::Bundle::Write("core", {{"a", 1}}), "core")->AssetCount(), 1u);
}

}  // namespace
