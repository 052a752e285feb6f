#include "UIFramework/Text/Emoji/EmojiHelper.h"

#include "Engine/Text/Unicode.h"

namespace Brannock::UI {

namespace {

// A base character (a surrogate pair as one) with the combining marks after it.
struct Element {
    char32_t first = 0;
    std::size_t length = 0;
};

Element ElementAt(std::u16string_view text, std::size_t index) {
    const auto base = Engine::Unicode::CodePointAt(text, index);
    std::size_t length = static_cast<std::size_t>(base.length);
    while (index + length < text.size()) {
        const auto next = Engine::Unicode::CodePointAt(text, index + length);
        if (!Engine::Unicode::IsCombiningMark(next.value)) break;
        length += static_cast<std::size_t>(next.length);
    }
    return {base.value, length};
}

}  // namespace

bool EmojiHelper::IsEmoji(std::u16string_view text, std::size_t index) {
    if (index >= text.size()) return false;
    const auto cp = Engine::Unicode::CodePointAt(text, index);
    if (cp.value <= 0xFFFF && Engine::Unicode::IsSurrogate(static_cast<char16_t>(cp.value))) return false;
    const char32_t c = cp.value;
    if ((c >= U'0' && c <= U'9') || c == U'*' || c == U'#') {
        return index + 1 < text.size() && text[index + 1] == Vs16;
    }
    return (c >= 0x2190 && c <= 0x21AA) || (c >= 0x2310 && c <= 0x2CBF) || (c >= 0x3297 && c <= 0x3299) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1D000 && c <= 0x1F77F) || (c >= 0x1F900 && c <= 0x1F9FF) ||
           IsFlag(c);
}

std::u16string EmojiHelper::GetFirstEmoji(std::u16string_view text, std::size_t index) {
    std::size_t length = 0;
    bool expectJoin = false;
    while (index + length < text.size()) {
        const Element e = ElementAt(text, index + length);
        if (expectJoin && e.first != KeyCap && e.first != Zwj) break;
        length += e.length;
        const bool joiner = e.first == Zwj || e.first == KeyCap;
        if (index + length >= text.size()) break;
        const Element f = ElementAt(text, index + length);
        const char32_t c = f.first;
        // Regional indicators pair only with each other, and a pair is a whole flag: without this
        // a flag would swallow the character after it, or an emoji the flag after it.
        if (IsFlag(c) && IsFlag(e.first)) {
            length += f.length;
            break;
        }
        if (IsSkinTone(c) || c == Zwj || c == Vs16) {
            length += f.length;
            expectJoin = IsSkinTone(c) || c == Vs16;
            continue;
        }
        if (!joiner) break;
        expectJoin = false;
    }
    return std::u16string(text.substr(index, length));
}

}  // namespace Brannock::UI
