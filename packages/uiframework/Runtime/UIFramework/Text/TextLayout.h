#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "UIFramework/Text/TextContent.h"
#include "UIFramework/Text/TextSettings.h"

namespace Brannock::UI {

// Text layout: gives every record of a parsed text its position in the text's local space. It
// groups characters into lines, wraps words when line breaking is on, shrinks the whole text
// uniformly to fit the rect (never enlarging it), stacks lines by the font's metrics and each
// line's largest size, and aligns lines by the anchor. Units: a glyph's em spans its record's Size.
class TextLayout {
public:
    // Wrapping restarts with a smaller factor while the text is too tall; it stops when two
    // factors agree or after this many restarts.
    static constexpr int MaxLineBreakRestarts = 32;

    // The whole layout: lines, word wrap (with line breaking on), horizontal then vertical
    // shrink, positions, line alignment. Wrapping replaces spaces of content by line breaks.
    void RebuildTextInfo(TextContent& content, const TextSettings& settings);

    void UpdateLines(const TextContent& content);
    void LineBreaks(TextContent& content, const TextSettings& settings);
    void HorizontalScale(const TextContent& content, const TextSettings& settings);
    void VerticalScale(const TextContent& content, const TextSettings& settings);
    void RedefinePositionCharacters(TextContent& content, const TextSettings& settings);
    void ApplyOffsetDataToTextInfo(TextContent& content, const TextSettings& settings);

    // The widest line.
    static float MaxWidthLine(const std::u16string& text, const std::vector<TextInfo>& info,
                              const TextSettings& settings);
    // The height of text at shrink factor f, from the highest glyph top (or image top) to the
    // lowest bottom; remembers both. 0 without a font.
    float GetTextHeight(const std::u16string& text, const std::vector<TextInfo>& info, float f,
                        const TextSettings& settings);
    // One value per line: its largest character size, at least the base size (spaces and images
    // not counted).
    static std::vector<float> GetMaxFontSizeInLines(const std::u16string& text, const std::vector<TextInfo>& info,
                                                    const TextSettings& settings);
    // The baseline after the one at y.
    float CalculateCharacterPosition(float y, const std::vector<float>& sizes, std::size_t line, float f,
                                     const TextSettings& settings) const;

    // The font's metrics per unit of size; 0 without a font.
    static float FontLineHeight(const TextSettings& settings);
    static float FontAscent(const TextSettings& settings);
    static float FontDescent(const TextSettings& settings);

    // (widest line, height) of the laid-out text.
    glm::vec2 TextSize(const TextContent& content, const TextSettings& settings);
    // The text block's centre relative to the rect's centre, by the anchor.
    glm::vec3 TextOffset(const TextContent& content, const TextSettings& settings);
    // The point just after the last character.
    glm::vec3 GetTextEndPosition(const TextContent& content, const TextSettings& settings);
    // What the mesh adds to every vertex: the block centred on the anchor point, its top at
    // half the text height.
    glm::vec3 MeshOffset(const TextContent& content, const TextSettings& settings);

    // The uniform shrink factor, at most 1; rewritten by every layout.
    float FactorSize() const { return _factorSize; }
    void SetFactorSize(float factor) { _factorSize = factor; }
    // Each line as the first and last index of its characters (its line break included).
    const std::vector<std::pair<std::size_t, std::size_t>>& Lines() const { return _lines; }
    // The index of the last character of each line.
    const std::vector<std::size_t>& LineBreakIndices() const { return _lineBreaks; }
    float MaxTopPoint() const { return _maxTopPoint; }
    float MinBottomPoint() const { return _minBottomPoint; }

private:
    float _factorSize = 1;
    std::vector<std::pair<std::size_t, std::size_t>> _lines;
    std::vector<std::size_t> _lineBreaks;
    float _maxTopPoint = 0;
    float _minBottomPoint = 0;
};

}  // namespace Brannock::UI
