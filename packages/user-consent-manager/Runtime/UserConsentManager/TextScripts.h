#pragma once

#include <string>
#include <string_view>

namespace Vantor::UserConsent::TextScripts {

// Arabic letters in the contextual presentation forms of the Unicode joining rules (isolated,
// initial, medial, final; lam-alef ligatures; the Persian pe, che, zhe, gaf and yeh), then in
// display order for a left-to-right renderer: the line reversed, runs of Latin letters and digits
// kept in reading order. Each line separately.
struct ArabicOptions {
    bool keepDiacritics = true;
    bool easternDigits = false;
};
std::u16string ShapeArabic(std::u16string_view text, ArabicOptions options = {});

// Character by character, for a right-to-left language on a left-to-right renderer.
std::u16string Reverse(std::u16string_view text);

// Unicode Devanagari rewritten in the Kruti Dev legacy font's encoding.
std::u16string ToKrutiDev(std::u16string_view text);

// Without leading and trailing white space.
std::u16string Trim(std::u16string_view text);

}  // namespace Vantor::UserConsent::TextScripts
