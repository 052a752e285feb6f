#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Engine/Testing/TestHost.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Unicode.h"
#include "UIFramework/Text/TextContent.h"
#include "UIFramework/Text/TextData.h"
#include "UIFramework/Text/TextLayout.h"
#include "UIFramework/Text/TextParser.h"
#include "UIFramework/Text/TextSettings.h"
#include "support/TempFolder.h"

namespace UiTests {

namespace UI = Brannock::UI;

// A host whose text style data has a gradient named like a built-in colour, a named colour, a
// preset with every style, and an image of an icon atlas; and the built-in Arial font.
class TextTest : public ::testing::Test {
protected:
    TextTest() : host(content.ContentOptions()) {
        content.WriteResource("Text/TextData", R"({
            "colors": [{ "name": "Brand", "color": [10, 20, 30, 40] }],
            "gradients": [{ "name": "red", "animated": true,
                            "gradient": { "colorKeys": [{ "color": [1, 0, 0], "time": 0 }] } }],
            "quads": [{ "name": "star", "sprite": "Icons/Star", "size": [1, 1] }],
            "presets": [{ "name": "Big", "scale": 2, "color": [0, 0.5, 1, 1],
                          "isShadow": true, "shadow": { "offset": [0.1, -0.1] },
                          "isOutline": true, "outline": { "offset": 0.05 } }]
        })");
        content.WriteResource("Atlases/Icons", R"({ "tag": "Icons", "texture": { "name": "Icons", "size": [128, 64] },
            "sprites": [{ "name": "Star", "rect": [0, 0, 64, 64] }, { "name": "Wide", "rect": [0, 0, 128, 64] }] })");
        host.BootEmpty();
        font = Engine::Font::GetBuiltinResource("Arial.ttf");
        settings.font = font.get();
        settings.richText = true;
        settings.color = {255, 255, 255, 200};
    }

    // Parses source afresh and fetches its glyphs.
    UI::TextContent Parse(const std::string& source) {
        UI::TextContent result;
        value = Engine::Unicode::Utf8ToUtf16(source);
        UI::TextParser::ProcessText(result, value, true, settings, UI::TextData::Instance());
        return result;
    }
    // Parses and lays out source in a rect.
    UI::TextContent Layout(const std::string& source, glm::vec2 rect) {
        settings.rectSize = rect;
        UI::TextContent result = Parse(source);
        layout.RebuildTextInfo(result, settings);
        return result;
    }
    static std::string Display(const UI::TextContent& c) { return Engine::Unicode::Utf16ToUtf8(c.hyphenedText); }

    TestSupport::TempFolder content{"text-content"};
    Engine::TestHost host;
    std::shared_ptr<Engine::Font> font;
    UI::TextSettings settings;
    UI::TextLayout layout;
    std::u16string value;
};

}  // namespace UiTests
