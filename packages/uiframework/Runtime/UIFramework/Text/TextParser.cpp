/*
 * Turns marked-up source text into a display string and a list of styled records that share its
 * indices. ProcessText drives the work: it cleans the source, has ParseText parse it or reuses the
 * last parse, trims the result into hyphenedText, and lets UpdateCharacterInfo fill in the glyphs.
 * During a parse the tags change one running state, and a copy of it is stored for each character
 * kept. Text and records must shrink and grow together, or styles would slip onto neighbouring
 * characters.
 */
#include "UIFramework/Text/TextParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "Engine/Text/Font.h"
#include "Engine/Text/Unicode.h"
#include "UIFramework/Text/Emoji/EmojiHelper.h"
#include "UIFramework/Text/Emoji/EmojiTexture.h"
#include "UIFramework/Text/Modules/StringBuilderExtensions.h"
#include "UIFramework/Text/TextData.h"

namespace Brannock::UI {

namespace {

using Engine::FontStyle;

// Stands in the text for one image, so that a picture takes one index like a character. The
// quadData of its record marks it as an image; a backtick typed in the source has none.
constexpr char16_t kPlaceholder = u'`';

struct NamedColor {
    std::u16string_view name;
    std::uint8_t r, g, b;
};
constexpr std::array<NamedColor, 11> kNamedColors{{
    {u"green", 0, 255, 0},
    {u"yellow", 255, 234, 4},
    {u"red", 255, 0, 0},
    {u"cyan", 0, 255, 255},
    {u"black", 0, 0, 0},
    {u"clear", 0, 0, 0},
    {u"magenta", 255, 0, 255},
    {u"blue", 0, 0, 255},
    {u"grey", 128, 128, 128},
    {u"gray", 128, 128, 128},
    {u"white", 255, 255, 255},
}};

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// A float in any number style of the invariant culture: surrounding white space, a sign,
// thousands separators, a decimal point and an exponent.
std::optional<float> ParseFloat(std::u16string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (char16_t c : text) {
        if (c >= 0x80) return std::nullopt;
        // Commas are dropped wherever they stand, so "1,234.5" is read as 1234.5.
        if (c == u',') continue;
        ascii.push_back(static_cast<char>(c));
    }
    const auto first = ascii.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos) return std::nullopt;
    const auto last = ascii.find_last_not_of(" \t\n\v\f\r");
    std::string_view number(ascii.data() + first, last - first + 1);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must reach the end of the text: "2px" stops at the p and gives no value.
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

bool HasStyle(FontStyle style, FontStyle part) { return (static_cast<int>(style) & static_cast<int>(part)) != 0; }

// Expects info to hold p or p + 1 records. With p + 1, a tag has already written this position and
// the newer state replaces it. For one letter between bold tags, the opening tag writes record 0,
// the letter overwrites it, and the closing tag appends record 1, one more than the text has
// characters.
void StoreRecord(std::vector<TextInfo>& info, std::size_t p, const TextInfo& state) {
    if (info.size() == p + 1) info[p] = state;
    else info.push_back(state);
}

}  // namespace

void TextParser::CleanValue(std::u16string& value) {
    std::u16string out;
    out.reserve(value.size());
    for (char16_t c : value) {
        if (c == u'\t') out.append(4, u' ');
        else if (c != u'\r') out.push_back(c);
    }
    value = std::move(out);
}

void TextParser::ProcessText(TextContent& content, std::u16string& value, bool parseText, const TextSettings& settings,
                             const TextData& data) {
    CleanValue(value);
    const bool fresh = parseText || content.parsedText.empty();
    if (fresh) {
        content.parsedText = ParseText(content, value, settings, data);
    } else {
        // Reused records were already trimmed after their parse, so they match the text only while
        // lineBreaking and allowEmoji are as they were then.
        for (auto& record : content.info) {
            record.position = {0, 0, 0};
            record.fontSize = settings.fontScale;
            record.scaledSize.reset();
        }
    }

    const std::u16string& parsed = content.parsedText;
    std::size_t begin = 0, end = parsed.size();
    if (settings.lineBreaking) {
        while (begin < end && Engine::Unicode::IsWhiteSpace(parsed[begin])) ++begin;
        while (end > begin && Engine::Unicode::IsWhiteSpace(parsed[end - 1])) --end;
    }
    // Rebuilt from parsedText on each call, so later changes to hyphenedText are lost here while
    // parsedText keeps the untrimmed parse.
    content.hyphenedText.clear();
    std::vector<TextInfo> kept;
    if (fresh) kept.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        if (!settings.allowEmoji && Engine::Unicode::IsSurrogate(parsed[i])) continue;
        content.hyphenedText.push_back(parsed[i]);
        if (fresh && i < content.info.size()) kept.push_back(std::move(content.info[i]));
    }
    // Records of characters dropped here go with them; a trailing record past the text is dropped too.
    if (fresh) content.info = std::move(kept);
    UpdateCharacterInfo(content, settings);
}

std::u16string TextParser::ParseText(TextContent& content, std::u16string_view value, const TextSettings& settings,
                                     const TextData& data) {
    std::u16string builder(value);
    auto& info = content.info;
    info.clear();
    info.reserve(builder.size() + 1);
    // The running state. Closing tags set it back to the settings, not to what held before the
    // opening tag, so tags do not nest.
    TextInfo s;
    s.glyphInfo.style = settings.fontStyle;
    s.fontSize = settings.fontScale;
    s.quality = settings.quality;
    content.countEmojis = 0;
    content.onlyOneEmoji = false;
    content.animateText = settings.isGradient && settings.gradientData && settings.gradientData->animated;

    std::size_t p = 0;
    // p moves only past a finished character. A tag or emoji rewrites the text at p and the loop
    // looks at the same p again, which is how several tags in a row are handled.
    while (p < builder.size()) {
        if (settings.allowEmoji && EmojiHelper::IsEmoji(builder, p)) {
            const std::u16string emoji = EmojiHelper::GetFirstEmoji(builder, p);
            ++content.countEmojis;
            auto texture = EmojiTexture::Get(emoji, settings.quality);
            // At least one unit is removed; otherwise an empty emoji would add a placeholder on
            // each pass and the loop would not end.
            builder.erase(p, std::max<std::size_t>(emoji.size(), 1));
            // Tested between the erase and the insert: the text is empty here only if the emoji
            // was all that remained, as tags before it are already gone.
            content.onlyOneEmoji = content.countEmojis == 1 && builder.empty();
            s.quadData = std::make_shared<const QuadData>(settings.emojisData, std::move(texture));
            StoreRecord(info, p, s);
            builder.insert(builder.begin() + static_cast<std::ptrdiff_t>(p), kPlaceholder);
            continue;
        }
        if (settings.richText && builder[p] == u'<') {
            const std::size_t close = builder.find(u'>', p);
            if (close != std::u16string::npos) {
                // For a size tag with value 2 at p = 0, equals is 5 and close is 7, so head is the
                // first six characters, equals sign included, and tagValue is "2". An equals sign
                // after the closing bracket belongs to later text and is ignored.
                const std::size_t equals = builder.find(u'=', p);
                std::u16string_view head, tagValue;
                // head and tagValue point into builder, so they must not be read after the erase
                // below.
                const std::u16string_view view(builder);
                if (equals != std::u16string::npos && equals < close) {
                    head = view.substr(p, equals - p + 1);
                    tagValue = view.substr(equals + 1, close - equals - 1);
                } else {
                    head = view.substr(p, close - p + 1);
                }

                bool known = true;
                char16_t replacement = 0;  // none
                FontStyle& style = s.glyphInfo.style;
                if (head == u"<br>") {
                    replacement = u'\n';
                } else if (head == u"<size=" || head == u"<s=") {
                    // The factor applies to the base size, not the current one: with fontScale 2,
                    // a value of 1.5 gives 3. The tag disappears even if its value is not a
                    // number.
                    if (auto size = ParseFloat(tagValue)) s.fontSize = settings.fontScale * *size;
                } else if (head == u"</size>" || head == u"</s>") {
                    s.fontSize = settings.fontScale;
                } else if (head == u"<c=") {
                    s.colorData.reset();
                    s.gradientData.reset();
                    const std::string name = Engine::Unicode::Utf16ToUtf8(tagValue);
                    // Gradients are looked up before colours, so a gradient hides a colour of the
                    // same name.
                    if (auto gradient = data.FindGradient(name)) ApplyGradient(s, std::move(gradient), content);
                    else s.colorData = std::make_shared<const ColorData>(GetColor(tagValue, settings, data));
                } else if (head == u"</c>") {
                    s.colorData.reset();
                    s.gradientData.reset();
                } else if (head == u"<p=" || head == u"<preset=") {
                    if (auto preset = data.FindPreset(Engine::Unicode::Utf16ToUtf8(tagValue)))
                        ApplyPreset(s, *preset, settings, content);
                } else if (head == u"</p>" || head == u"</preset>") {
                    s.gradientData.reset();
                    s.colorData.reset();
                    s.shadowData.reset();
                    s.outlineData.reset();
                    s.fontSize = settings.fontScale;
                } else if (head == u"<b>") {
                    style = AddStyle(style, FontStyle::Bold);
                } else if (head == u"</b>") {
                    // Bold that comes from the text's settings outlasts the closing tag; only bold
                    // added by a tag ends.
                    if (!HasStyle(settings.fontStyle, FontStyle::Bold)) style = SubtractStyle(style, FontStyle::Bold);
                } else if (head == u"<i>") {
                    style = AddStyle(style, FontStyle::Italic);
                } else if (head == u"</i>") {
                    if (!HasStyle(settings.fontStyle, FontStyle::Italic)) style = SubtractStyle(style, FontStyle::Italic);
                } else if (head == u"<q=" || head == u"<quad=") {
                    if (!s.quadData) {
                        const std::string name = Engine::Unicode::Utf16ToUtf8(tagValue);
                        auto quad = data.FindQuad(name);
                        // RuntimeQuads is consulted only when the data has no quad of that name.
                        // If neither has it, the tag goes without leaving a placeholder.
                        if (!quad) {
                            const auto& runtime = TextData::RuntimeQuads();
                            if (auto it = runtime.find(name); it != runtime.end()) quad = it->second;
                        }
                        if (quad) {
                            s.quadData = std::move(quad);
                            replacement = kPlaceholder;
                        }
                    }
                } else {
                    // The bracket then stays as plain text and p advances by one, so a real tag
                    // inside the span up to close is still found on a later pass.
                    known = false;
                }

                if (known) {
                    builder.erase(p, close - p + 1);
                    if (replacement) builder.insert(p, 1, replacement);
                    StoreRecord(info, p, s);
                    continue;
                }
            }
        }
        StoreRecord(info, p, s);
        // An image belongs to a single character; without this reset the following letters would
        // carry it too.
        s.quadData.reset();
        ++p;
    }
    // Case is changed once the tags are gone, so tag heads and names are matched exactly as
    // written.
    StringBuilderExtensions::ToCase(builder, settings.textCase);
    return builder;
}

void TextParser::UpdateCharacterInfo(TextContent& content, const TextSettings& settings) {
    Engine::Font* font = settings.font;
    if (!font) return;
    const std::size_t n = std::min(content.hyphenedText.size(), content.info.size());
    for (std::size_t i = 0; i < n; ++i) {
        TextInfo& record = content.info[i];
        const char16_t ch = content.hyphenedText[i];
        const int size = GetFontSize(record, settings.quality);
        // Most glyphs are in the atlas already; only a miss asks the font to render.
        Engine::CharacterInfo glyph;
        if (!font->GetCharacterInfo(ch, glyph, size, record.glyphInfo.style)) {
            font->RequestCharactersInTexture(std::u16string_view(&ch, 1), size, record.glyphInfo.style);
            if (!font->GetCharacterInfo(ch, glyph, size, record.glyphInfo.style)) continue;
        }
        // This also replaces the record's size. Once that is not zero, GetFontSize returns it, so
        // a changed quality reaches the record only through a new parse.
        record.glyphInfo = glyph;
    }
}

ColorData TextParser::GetColor(std::u16string_view name, const TextSettings& settings, const TextData& data) {
    ColorData result;
    // Names in the data come first, so an entry called "fade" wins over reading those letters as
    // the hex digits ff, aa, dd, ee.
    if (auto named = data.FindColor(Engine::Unicode::Utf16ToUtf8(name))) {
        result.color = named->color;
        return result;
    }
    // A colour without an alpha of its own is opaque: drawing scales every run by the text's alpha,
    // so taking that alpha here as well would fade the run as its square.
    if (ValidHexcode(name)) {
        result.color = HexToColor(name);
        return result;
    }
    for (const auto& c : kNamedColors) {
        if (c.name == name) {
            result.color = {c.r, c.g, c.b, 255};
            return result;
        }
    }
    result.color = {settings.color.r, settings.color.g, settings.color.b, 255};
    return result;
}

bool TextParser::ValidHexcode(std::u16string_view text) {
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return HexDigit(c) >= 0; });
}

Engine::Color32 TextParser::HexToColor(std::u16string_view text) {
    const auto digit = [&](std::size_t i) { return static_cast<std::uint8_t>(HexDigit(text[i])); };
    // Repeats the digit: 8 gives 8 * 17 = 136, which is hex 88, and F gives 255.
    const auto doubled = [&](std::size_t i) { return static_cast<std::uint8_t>(digit(i) * 17); };
    const auto pair = [&](std::size_t i) { return static_cast<std::uint8_t>(digit(i) * 16 + digit(i + 1)); };
    switch (text.size()) {
        case 3: return {doubled(0), doubled(1), doubled(2), 255};
        case 4: return {doubled(0), doubled(1), doubled(2), doubled(3)};
        case 6: return {pair(0), pair(2), pair(4), 255};
        case 8: return {pair(0), pair(2), pair(4), pair(6)};
        default: return {0, 0, 0, 255};
    }
}

FontStyle TextParser::AddStyle(FontStyle old, FontStyle added) {
    return static_cast<FontStyle>(static_cast<int>(old) | static_cast<int>(added));
}

FontStyle TextParser::SubtractStyle(FontStyle old, FontStyle removed) {
    return static_cast<FontStyle>(static_cast<int>(old) & ~static_cast<int>(removed));
}

// Size is always replaced, but shadow and outline are written only if the preset turns them on, so
// those of an earlier preset last until the closing tag.
void TextParser::ApplyPreset(TextInfo& record, const TextPreset& preset, const TextSettings& settings,
                             TextContent& content) {
    record.fontSize = settings.fontScale * preset.scale;
    if (preset.isGradient) {
        ApplyGradient(record, preset.gradientData, content);
    } else {
        auto color = std::make_shared<ColorData>();
        color->color = Engine::ToColor32(preset.color);
        record.colorData = std::move(color);
    }
    if (preset.isShadow) record.shadowData = preset.shadow;
    if (preset.isOutline) record.outlineData = preset.outline;
}

void TextParser::ApplyGradient(TextInfo& record, std::shared_ptr<const GradientData> gradient, TextContent& content) {
    // The flag is only raised here, never lowered; ParseText sets its starting value, so one
    // animated run marks the whole text.
    if (gradient && gradient->animated) content.animateText = true;
    record.gradientData = std::move(gradient);
}

int TextParser::GetFontSize(const TextInfo& record, int quality) {
    return record.glyphInfo.size != 0 ? record.glyphInfo.size : quality;
}

}  // namespace Brannock::UI
