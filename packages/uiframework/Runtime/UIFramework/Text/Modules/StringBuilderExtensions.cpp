/*
 * Case-changing, searching and slicing on UTF-16 strings that the caller owns. Positions and
 * lengths count code units, and bad ranges surface as std::out_of_range. The two ToCase forms
 * rewrite the string in place without changing its length, so indices held by the caller stay
 * valid.
 */
#include "UIFramework/Text/Modules/StringBuilderExtensions.h"

#include <stdexcept>

#include "Engine/Text/Unicode.h"

namespace Brannock::UI {

int StringBuilderExtensions::IndexOf(const std::u16string& builder, std::u16string_view value, int startIndex,
                                     int count) {
    if (count <= 0) throw std::out_of_range("count");
    const int length = static_cast<int>(builder.size());
    const int needle = static_cast<int>(value.size());
    if (startIndex < 0) startIndex = 0;
    if (needle == 0) return startIndex < length ? startIndex : -1;
    for (int i = startIndex; i + needle <= length; ++i) {
        if (std::u16string_view(builder).substr(static_cast<std::size_t>(i), value.size()) == value) return i;
    }
    return -1;
}

int StringBuilderExtensions::IndexOf(const std::u16string& builder, std::u16string_view value, int startIndex) {
    // The string's length doubles as count, so an empty builder throws here rather than giving -1.
    return IndexOf(builder, value, startIndex, static_cast<int>(builder.size()));
}

std::u16string StringBuilderExtensions::Substring(const std::u16string& builder, int index, int length) {
    // Widening to long long keeps index + length from overflowing. With 5 characters, index 3 and
    // length 2 end at 4 and pass, while length 3 ends at 5 and throws.
    if (index < 0 || static_cast<long long>(index) + length - 1 >= static_cast<long long>(builder.size()))
        throw std::out_of_range("input");
    if (length <= 0) return {};
    return builder.substr(static_cast<std::size_t>(index), static_cast<std::size_t>(length));
}

void StringBuilderExtensions::ToCase(std::u16string& builder, TextCase textCase) {
    switch (textCase) {
        case TextCase::Normal: return;
        case TextCase::Lower:
            for (auto& c : builder) c = Engine::Unicode::ToLower(c);
            return;
        case TextCase::Upper:
            for (auto& c : builder) c = Engine::Unicode::ToUpper(c);
            return;
    }
    throw std::out_of_range("textCase");
}

void StringBuilderExtensions::ToCase(std::u16string& builder, std::size_t index, TextCase textCase) {
    switch (textCase) {
        // Normal returns before at() runs, so index is only range-checked for the other two cases.
        case TextCase::Normal: return;
        case TextCase::Lower: builder.at(index) = Engine::Unicode::ToLower(builder.at(index)); return;
        case TextCase::Upper: builder.at(index) = Engine::Unicode::ToUpper(builder.at(index)); return;
    }
    throw std::out_of_range("textCase");
}

}  // namespace Brannock::UI
