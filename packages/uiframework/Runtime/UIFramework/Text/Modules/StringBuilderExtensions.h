#pragma once

#include <string>
#include <string_view>

#include "UIFramework/Text/TextCase.h"

namespace Brannock::UI {

// The search, slice and case functions markup parsing runs on its mutable UTF-16 text.
class StringBuilderExtensions {
public:
    StringBuilderExtensions() = delete;

    // The first start at or after startIndex where value matches code unit by code unit (a match
    // may not run past the end); startIndex itself for an empty value inside the text; -1 when
    // none. count only has to be positive (std::out_of_range "count" otherwise).
    static int IndexOf(const std::u16string& builder, std::u16string_view value, int startIndex, int count);
    static int IndexOf(const std::u16string& builder, std::u16string_view value, int startIndex);
    // length characters from index (empty when length <= 0); std::out_of_range "input" when the
    // range does not lie inside the text.
    static std::u16string Substring(const std::u16string& builder, int index, int length);
    static void ToCase(std::u16string& builder, TextCase textCase);
    static void ToCase(std::u16string& builder, std::size_t index, TextCase textCase);
};

}  // namespace Brannock::UI
