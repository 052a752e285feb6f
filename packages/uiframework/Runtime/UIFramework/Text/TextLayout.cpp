/*
 * Breaks the display string into lines, finds one shrink factor that fits the rect, and writes
 * size and position into the character records. RebuildTextInfo() runs the steps in order, passing
 * the factor and line lists on through members; the size and offset queries read the same members
 * afterwards. Widths are measured with the records' Size(), which already contains the factor once
 * layout is done, whereas heights use the unscaled fontSize and take the factor as an argument.
 * GetTextHeight() also records the block's top and bottom, which MeshOffset() depends on.
 */
#include "UIFramework/Text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Math/MathUtil.h"
#include "Engine/Text/Font.h"
#include "UIFramework/Text/TextParser.h"

namespace Brannock::UI {

namespace {

// std::clamp would let NaN through, since both of its comparisons are false for it.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// A newline that ends the text counts as one line end, not two, which matches the lines
// UpdateLines() makes.
bool IsLineEnd(const std::u16string& text, std::size_t i) { return text[i] == u'\n' || i + 1 == text.size(); }

}  // namespace

float TextLayout::FontLineHeight(const TextSettings& settings) {
    return settings.font ? static_cast<float>(settings.font->LineHeight()) / Engine::Font::MetricsSize : 0.0f;
}

float TextLayout::FontAscent(const TextSettings& settings) {
    return settings.font ? static_cast<float>(settings.font->Ascent()) / Engine::Font::MetricsSize : 0.0f;
}

// Everything in the line height that is not ascent, so lh - d in the formulas below is the ascent.
float TextLayout::FontDescent(const TextSettings& settings) {
    if (!settings.font) return 0.0f;
    return static_cast<float>(settings.font->LineHeight() - settings.font->Ascent()) / Engine::Font::MetricsSize;
}

// The order matters: wrapping decides the lines, the horizontal factor is set from them, the
// vertical step multiplies it, and only then are the records scaled. Measuring widths after the
// records were scaled would count the factor twice.
void TextLayout::RebuildTextInfo(TextContent& content, const TextSettings& settings) {
    UpdateLines(content);
    if (settings.lineBreaking) LineBreaks(content, settings);
    HorizontalScale(content, settings);
    VerticalScale(content, settings);
    RedefinePositionCharacters(content, settings);
    ApplyOffsetDataToTextInfo(content, settings);
}

// Pairs hold the first and last index, both inclusive, with the newline belonging to the line it
// ends: "ab\ncd" gives (0, 2) and (3, 4). A trailing newline opens no further line.
void TextLayout::UpdateLines(const TextContent& content) {
    _lines.clear();
    const auto& text = content.hyphenedText;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            _lines.emplace_back(start, i);
            start = i + 1;
        }
    }
    if (start < text.size()) _lines.emplace_back(start, text.size() - 1);
}

float TextLayout::MaxWidthLine(const std::u16string& text, const std::vector<TextInfo>& info,
                               const TextSettings& settings) {
    float width = 0, widest = 0;
    bool afterBreak = false;
    const std::size_t n = std::min(text.size(), info.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == u'\n') {
            widest = std::max(widest, width);
            width = 0;
            afterBreak = true;
            continue;
        }
        const TextInfo& r = info[i];
        // Each record is measured at its own glyph size, so one without a glyph adds nothing. Only
        // the final character of the text is measured as last.
        width += r.Advance(settings.characterSpacing, r.glyphInfo.size, i + 1 == text.size(), i == 0 || afterBreak);
        afterBreak = false;
    }
    return std::max(widest, width);
}

// Wraps greedily at the current factor. Once the finished lines are taller than the rect, it
// estimates a smaller factor and starts over from the unwrapped string, since smaller characters
// may need fewer breaks. Spaces are replaced by newlines one for one, so character i keeps
// matching record i.
void TextLayout::LineBreaks(TextContent& content, const TextSettings& settings) {
    _factorSize = 1;
    const float W = settings.rectSize.x, H = settings.rectSize.y;
    const auto& info = content.info;
    // Measuring reads the records as they are: a wrapped space differs from its record only by
    // the line break's glyph, which no measure reads. The wrapped records are made at the end.
    std::vector<std::size_t> wrapped;
    std::vector<float> widths;
    std::u16string s = content.hyphenedText;
    float h = 0, w = 0;
    int restarts = 0;
    std::size_t i = 0;
    const std::size_t n = std::min(s.size(), info.size());
    while (i < n) {
        if (h > H) {
            float m = 0;
            // The collected widths were measured at the current factor; dividing by it brings them
            // back to scale 1.
            if (!widths.empty() && _factorSize > 0) m = *std::max_element(widths.begin(), widths.end()) / _factorSize;
            else m = MaxWidthLine(content.hyphenedText, info, settings);
            const float fx = m > 0 ? Clamp01(W / m) : 1.0f;
            // Measured with the width factor already applied, so the two factors multiply. With W
            // 10 and m 20, fx is 0.5; if the height at 0.5 is 8 and H is 4, fy is 0.5 and f is
            // 0.25.
            const float height = GetTextHeight(s, info, fx, settings);
            const float fy = height > 0 ? Clamp01(H / height) : 1.0f;
            const float f = fx * fy;
            // Stops when the factor has settled or the restarts are used up; the text after i then
            // keeps only the breaks it came with.
            if (Engine::MathUtil::Approximately(f, _factorSize) || restarts == MaxLineBreakRestarts) break;
            ++restarts;
            _factorSize = f;
            widths.clear();
            wrapped.clear();
            s = content.hyphenedText;
            h = w = 0;
            i = 0;
            continue;
        }
        if (s[i] == u'\n') {
            h = GetTextHeight(s, info, _factorSize, settings);
            widths.push_back(w);
            w = 0;
        } else {
            w += info[i].Advance(settings.characterSpacing, settings.quality, false, false) * _factorSize;
        }
        if (w > W && i >= 1) {
            // Goes back to the last space and measures the word after it again on the new line.
            // With W 5 and unit advances, "aaa bbb" overflows at index 5, breaks at 3 and
            // continues at 4. A word with no space before it is not split; the later scaling makes
            // it fit.
            std::size_t k = i;
            while (k >= 1 && s[k] != u' ') --k;
            if (k >= 1) {
                s[k] = u'\n';
                wrapped.push_back(k);
                h = GetTextHeight(s, info, _factorSize, settings);
                widths.push_back(w);
                w = 0;
                i = k + 1;
                continue;
            }
        }
        ++i;
    }
    // Only breaks of the final pass are left here, because a restart clears the list. If the font
    // has no newline glyph, the record keeps the one it had.
    for (std::size_t k : wrapped) {
        TextInfo& r = content.info[k];
        Engine::CharacterInfo glyph;
        if (settings.font) {
            const int size = TextParser::GetFontSize(r, settings.quality);
            if (settings.font->GetCharacterInfo(u'\n', glyph, size, r.glyphInfo.style)) r.glyphInfo = glyph;
        }
        r.quadData.reset();
    }
    content.hyphenedText = std::move(s);
    UpdateLines(content);
}

// Replaces the factor that wrapping worked with. It can shrink but never enlarge: a widest line of
// 200 in a rect of 100 gives 0.5, one of 50 gives 1.
void TextLayout::HorizontalScale(const TextContent& content, const TextSettings& settings) {
    const float widest = MaxWidthLine(content.hyphenedText, content.info, settings);
    _factorSize = widest > 0 ? Clamp01(settings.rectSize.x / widest) : 1.0f;
}

void TextLayout::VerticalScale(const TextContent& content, const TextSettings& settings) {
    if (_lines.empty()) return;
    const float t = GetTextHeight(content.hyphenedText, content.info, _factorSize, settings);
    // The height was measured at the horizontal factor, so the result multiplies it: factor 0.5
    // with height 80 in a rect of 40 becomes 0.25. Without a font the height is 0 and the factor
    // stays.
    if (t > 0) _factorSize *= Clamp01(settings.rectSize.y / t);
}

std::vector<float> TextLayout::GetMaxFontSizeInLines(const std::u16string& text, const std::vector<TextInfo>& info,
                                                     const TextSettings& settings) {
    std::vector<float> sizes;
    // Starting from fontScale makes it the minimum: a line whose largest glyph is 0.5 still counts
    // as 1 at scale 1. Spaces and images do not raise the value.
    float largest = settings.fontScale;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i < info.size() && text[i] != u' ' && !info[i].quadData) largest = std::max(largest, info[i].fontSize);
        if (IsLineEnd(text, i)) {
            sizes.push_back(largest);
            largest = settings.fontScale;
        }
    }
    return sizes;
}

float TextLayout::CalculateCharacterPosition(float y, const std::vector<float>& sizes, std::size_t line, float f,
                                             const TextSettings& settings) const {
    const float cur = line < sizes.size() ? sizes[line] : settings.fontScale;
    const float next = line + 1 < sizes.size() ? sizes[line + 1] : settings.fontScale;
    const float lh = FontLineHeight(settings), d = FontDescent(settings);
    // Steps down by this line's descent, the next line's ascent and the extra spacing. With lh
    // 1.2, d 0.2, f 1, sizes 1 and 2 and line spacing 1.5, the baseline drops 0.2 + 2 + 0.5 = 2.7.
    return y - (lh - d) * f * next - (settings.lineSpacing - 1) * f - d * f * cur;
}

// Measures from the first baseline at y = 0 and stores the top and bottom points as it goes.
// Without a font it returns early and leaves those points as they were.
float TextLayout::GetTextHeight(const std::u16string& text, const std::vector<TextInfo>& info, float f,
                                const TextSettings& settings) {
    if (!settings.font) return 0;
    const std::vector<float> sizes = GetMaxFontSizeInLines(text, info, settings);
    const float lh = FontLineHeight(settings), d = FontDescent(settings);
    float y = 0, top = 0, bottom = 0;
    float imageTop = -std::numeric_limits<float>::max(), imageBottom = std::numeric_limits<float>::max();
    std::size_t line = 0, start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsLineEnd(text, i)) continue;
        const float s = sizes[line];
        int chars = 0, images = 0;
        for (std::size_t j = start; j <= i; ++j) {
            if (text[j] == u'\n') continue;
            ++chars;
            if (j < info.size() && info[j].quadData) ++images;
        }
        // True when glyphs outnumber images: three characters with one image count, two with one
        // do not. Other lines contribute only the extents of their images, and empty lines
        // nothing, though the baseline still moves past them.
        if (chars - 2 * images >= 1) {
            top = std::max(top, y + (lh - d) * f * s);
            bottom = y - d * f * s;
        }
        for (std::size_t j = start; j <= i && j < info.size(); ++j) {
            const TextInfo& r = info[j];
            if (!r.quadData) continue;
            // The middle of the line box, which reaches from the descent below the baseline to the
            // ascent above it: with lh 1.2, d 0.2 and size 1 it lies 0.4 above.
            // RedefinePositionCharacters() centres images by the same formula, so the two must
            // change together.
            const float centre = y + lh * f * s / 2 - d * f * s;
            const float b0 = centre - r.quadData->size.y * r.fontSize * f / 2;
            imageTop = std::max(imageTop, b0 + (r.quadData->size.y + r.quadData->offset.y) * r.fontSize * f);
            imageBottom = std::min(imageBottom, b0 + r.quadData->offset.y * r.fontSize * f);
        }
        y = CalculateCharacterPosition(y, sizes, line, f, settings);
        ++line;
        start = i + 1;
    }
    _maxTopPoint = std::max(top, imageTop);
    _minBottomPoint = std::min(bottom, imageBottom);
    return _maxTopPoint - _minBottomPoint;
}

void TextLayout::RedefinePositionCharacters(TextContent& content, const TextSettings& settings) {
    _lineBreaks.clear();
    const auto& text = content.hyphenedText;
    auto& info = content.info;
    const std::vector<float> sizes = GetMaxFontSizeInLines(text, info, settings);
    const float f = _factorSize;
    const float lh = FontLineHeight(settings) * f, d = FontDescent(settings) * f;
    float x = 0, y = 0;
    std::size_t line = 0;
    std::vector<std::size_t> pending;
    const auto addBreak = [this](std::size_t index) {
        if (std::find(_lineBreaks.begin(), _lineBreaks.end(), index) == _lineBreaks.end()) _lineBreaks.push_back(index);
    };
    const std::size_t n = std::min(text.size(), info.size());
    for (std::size_t i = 0; i < n; ++i) {
        TextInfo& r = info[i];
        // Multiplies the size the record already has, so records must come in without an earlier
        // layout's scaledSize or they shrink again.
        r.SetSize(r.Size() * f);
        const int px = TextParser::GetFontSize(r, settings.quality);
        r.position.x = x;
        if (r.quadData) {
            pending.push_back(i);
        } else {
            r.position.y = y;
            r.position.z = 0;
        }
        const bool newline = text[i] == u'\n';
        if (newline || i + 1 == text.size()) {
            const float s = line < sizes.size() ? sizes[line] : settings.fontScale;
            for (std::size_t p : pending) {
                TextInfo& image = info[p];
                image.position.y = y + lh * s / 2 - d * s - image.quadData->size.y * image.fontSize * f / 2;
            }
            pending.clear();
        }
        if (newline) {
            // Stores the character before the newline, whose right edge stands for the line's. For
            // "a\n\nb" the list becomes 0, 1, 3; a text starting with two newlines yields index 0
            // twice, and addBreak drops the second.
            addBreak(i == 0 ? 0 : i - 1);
            y = CalculateCharacterPosition(y, sizes, line, f, settings);
            ++line;
            x = 0;
        } else if (i + 1 == text.size()) {
            addBreak(i);
        } else {
            x += r.Advance(settings.characterSpacing, px, false, false);
        }
    }
}

// Aligns lines by their right edges, then moves the block so that the widest line ends at x = 0.
// With edges at 10 and 6, centring shifts the second line by 2, and the edges end up at 0 and -2.
// MeshOffset() relies on this origin.
void TextLayout::ApplyOffsetDataToTextInfo(TextContent& content, const TextSettings& settings) {
    auto& info = content.info;
    if (_lineBreaks.empty()) return;
    float right = -std::numeric_limits<float>::max();
    for (std::size_t e : _lineBreaks) right = std::max(right, info[e].TopRightVert().x);

    using Engine::TextAnchor;
    const TextAnchor a = settings.textAnchor;
    const bool centre = a == TextAnchor::UpperCenter || a == TextAnchor::MiddleCenter || a == TextAnchor::LowerCenter;
    const bool rightAligned = a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
    std::size_t start = 0;
    for (std::size_t e : _lineBreaks) {
        const float shift = right - info[e].TopRightVert().x;
        for (std::size_t j = start; j <= e && j < info.size(); ++j) {
            if (centre) info[j].position.x += shift / 2;
            else if (rightAligned) info[j].position.x += shift;
        }
        start = e + 1;
    }
    for (auto& r : info) r.position.x -= right;
}

glm::vec2 TextLayout::TextSize(const TextContent& content, const TextSettings& settings) {
    return {MaxWidthLine(content.hyphenedText, content.info, settings),
            GetTextHeight(content.hyphenedText, content.info, _factorSize, settings)};
}

glm::vec3 TextLayout::TextOffset(const TextContent& content, const TextSettings& settings) {
    const glm::vec2 t = TextSize(content, settings);
    const float W = settings.rectSize.x, H = settings.rectSize.y;
    const int anchor = static_cast<int>(settings.textAnchor);
    // Reads the anchor's number as a cell of a 3 by 3 grid, rows from the top: 5 is column 2, row
    // 1, so right and vertically centred. In a rect 100 wide, a block of 40 in column 0 gets its
    // centre at -30 and its left edge at -50.
    const int column = anchor % 3, row = anchor / 3;
    const float x = column == 0 ? (t.x - W) / 2 : column == 1 ? 0.0f : (W - t.x) / 2;
    const float y = row == 0 ? (H - t.y) / 2 : row == 1 ? 0.0f : (t.y - H) / 2;
    return {x, y, 0};
}

glm::vec3 TextLayout::GetTextEndPosition(const TextContent& content, const TextSettings& settings) {
    const glm::vec3 o = TextOffset(content, settings);
    const glm::vec2 t = TextSize(content, settings);
    // The block's right edge. Aligned records have x measured back from that edge, so the last
    // character's corner is added to it below; without a line or a record this point is returned
    // as it is.
    const float x = o.x + t.x / 2;
    const float y = o.y + t.y / 2 - _factorSize * settings.fontScale * FontAscent(settings) / 2;
    if (_lines.empty()) return {x, y, o.z};
    const std::size_t last = _lines.back().second;
    if (last >= content.info.size()) return {x, y, o.z};
    const TextInfo& r = content.info[last];
    return {x + r.TopRightVert().x, y + r.position.y, o.z + r.position.z};
}

glm::vec3 TextLayout::MeshOffset(const TextContent& content, const TextSettings& settings) {
    const glm::vec3 o = TextOffset(content, settings);
    const glm::vec2 t = TextSize(content, settings);
    // Half the width turns the right-edge origin into a centred block, and subtracting the top
    // point puts the block's top at half its height. With height 4 and top 1 the y offset is 1, so
    // the top lands at 2. TextSize() has to run first because it refreshes _maxTopPoint.
    return {o.x + t.x / 2, o.y + t.y / 2 - _maxTopPoint, o.z};
}

}  // namespace Brannock::UI
