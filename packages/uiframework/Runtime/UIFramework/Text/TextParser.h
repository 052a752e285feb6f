#pragma once

#include <string>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Text/FontStyle.h"
#include "UIFramework/Text/ColorData.h"
#include "UIFramework/Text/TextContent.h"
#include "UIFramework/Text/TextSettings.h"

namespace Brannock::UI {

class TextData;
struct TextPreset;

// Markup parsing: a source string becomes the display string with one styled record per
// character. Tags: <br>, <size=n>/<s=n> and </size>/</s>, <c=name|hex> and </c>, <p=name>/
// <preset=name> and </p>/</preset>, <b> </b>, <i> </i>, <q=name>/<quad=name>. Markup never fails:
// unknown tags, names and sizes stay visible or change nothing.
class TextParser {
public:
    TextParser() = delete;

    // Tabs become four spaces and carriage returns go, in value itself.
    static void CleanValue(std::u16string& value);
    // Cleans value, parses it (or, unless parseText, reuses the last parse with positions and
    // sizes reset), trims outer white space when line breaking and drops surrogates when emoji
    // are not allowed (records go with their characters), then fetches every glyph.
    static void ProcessText(TextContent& content, std::u16string& value, bool parseText, const TextSettings& settings,
                            const TextData& data);
    // The display string; rebuilds the records, the emoji count and the animation flag.
    static std::u16string ParseText(TextContent& content, std::u16string_view value, const TextSettings& settings,
                                    const TextData& data);
    // Fetches the glyph of every display character at its record's size and style; a glyph that is
    // not found leaves the record's glyph as it was.
    static void UpdateCharacterInfo(TextContent& content, const TextSettings& settings);

    // A named colour of the data, a hex code, a built-in name (opaque), else the text's own colour
    // (opaque): the text's alpha applies to every run when it is drawn.
    static ColorData GetColor(std::u16string_view name, const TextSettings& settings, const TextData& data);
    // 3, 4, 6 or 8 hex digits, no '#'.
    static bool ValidHexcode(std::u16string_view text);
    // 4 and 8 digits carry their own alpha; 3 and 6 carry none and are opaque.
    static Engine::Color32 HexToColor(std::u16string_view text);
    static Engine::FontStyle AddStyle(Engine::FontStyle old, Engine::FontStyle added);
    static Engine::FontStyle SubtractStyle(Engine::FontStyle old, Engine::FontStyle removed);
    static void ApplyPreset(TextInfo& record, const TextPreset& preset, const TextSettings& settings,
                            TextContent& content);
    static void ApplyGradient(TextInfo& record, std::shared_ptr<const GradientData> gradient, TextContent& content);
    // The pixel size a record's glyph is requested at: its glyph's size once it has one, else the
    // text's quality.
    static int GetFontSize(const TextInfo& record, int quality);
};

}  // namespace Brannock::UI
