/*
 * Turns the raw texts of one language into strings that a left-to-right renderer can draw. Work is
 * done in UTF-16, where one unit is one letter for the scripts handled here, and converted back to
 * UTF-8 at the end. Header and button texts go through Prepared, while Description takes its own
 * path: fixed lines for Hebrew, shaping plus manual line breaks for Arabic, and a plain trim
 * otherwise.
 */
#include "UserConsentManager/UserConsentLanguage.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Text/Unicode.h"
#include "UserConsentManager/TextScripts.h"

namespace Vantor::UserConsent {

namespace {

using Engine::Unicode::Utf16ToUtf8;
using Engine::Unicode::Utf8ToUtf16;

// Without a dash find returns npos and substr keeps the whole code, so "en-us" gives "en" and "ar"
// stays "ar".
std::string LanguagePart(const std::string& code) { return code.substr(0, code.find('-')); }

// The Hebrew description as the window shows it, already in display order.
constexpr const char* HebrewDescriptionLines[] = {
    "\u05D9\u05E0\u05D0 ,\u05D5\u05D6 \u05D4\u05D9\u05E6\u05E7\u05D9\u05DC\u05E4\u05D0\u05D1 \u05E9\u05D5\u05DE\u05D9\u05E9 \u05D9\u05D3\u05D9 \u05DC\u05E2",
    "\u05E9\u05D5\u05DE\u05D9\u05E9\u05D4 \u05D9\u05D0\u05E0\u05EA\u05DC \u05D9\u05EA\u05DE\u05DB\u05E1\u05D4 \u05EA\u05D0 \u05E2\u05D9\u05D1\u05DE",
    "\u05E8\u05E9\u05D0\u05DE\u05D5 Vantor Games \u05DC\u05E9",
    ".\u05EA\u05D5\u05D9\u05D8\u05E8\u05E4\u05D4 \u05EA\u05D5\u05D9\u05E0\u05D9\u05D3\u05DE \u05EA\u05D0 \u05D9\u05EA\u05D0\u05E8\u05E7\u05E9",
};
constexpr const char* HebrewCompanyInText = "Vantor Games";

void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // search text is not replaced again.
    for (std::size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// TAH as written, or in any of its presentation forms once shaped.
bool IsTah(char16_t c) { return c == 0x0637 || (c >= 0xFEC1 && c <= 0xFEC4); }

}  // namespace

// A missing key keeps the field's present value. A key whose value is not a string makes the JSON
// library throw.
void UserConsentLanguage::FromJson(const nlohmann::json& json) {
    languageIso = json.value("languageIso", languageIso);
    GDPRDescription = json.value("GDPRDescription", GDPRDescription);
    GDPRAcceptButton = json.value("GDPRAcceptButton", GDPRAcceptButton);
    GDPRHeader = json.value("GDPRHeader", GDPRHeader);
    GDPRTermsButton = json.value("GDPRTermsButton", GDPRTermsButton);
    GDPRPrivacyButton = json.value("GDPRPrivacyButton", GDPRPrivacyButton);
}

bool UserConsentLanguage::FallbackIso(const std::string& code) const { return LanguagePart(code) == LanguagePart(languageIso); }

std::string UserConsentLanguage::Prepared(const std::string& text) const {
    const std::u16string wide = Utf8ToUtf16(text);
    if (IsArabic()) return Utf16ToUtf8(TextScripts::ShapeArabic(wide));
    if (IsHebrew()) return Utf16ToUtf8(TextScripts::Reverse(wide));
    return Utf16ToUtf8(TextScripts::Trim(wide));
}

// The length is measured on the prepared text in UTF-16 units. "Terms and Conditions" has 20, so
// its last space, at index 9, becomes the line break; "Privacy Policy" has 14 and stays on one
// line.
std::string UserConsentLanguage::ButtonText(const std::string& text) const {
    std::u16string wide = Utf8ToUtf16(Prepared(text));
    if (wide.size() >= ButtonBreakLength) {
        const std::size_t space = wide.rfind(u' ');
        if (space == std::u16string::npos) return Utf16ToUtf8(wide);
        wide[space] = u'\n';
    }
    return Utf16ToUtf8(TextScripts::Trim(wide));
}

std::string UserConsentLanguage::Header() const { return Prepared(GDPRHeader); }
std::string UserConsentLanguage::Accept() const { return Prepared(GDPRAcceptButton); }
std::string UserConsentLanguage::Terms() const { return ButtonText(GDPRTermsButton); }
std::string UserConsentLanguage::Privacy() const { return ButtonText(GDPRPrivacyButton); }

std::string UserConsentLanguage::Description(const std::string& companyName) const {
    const std::u16string company = Utf8ToUtf16(companyName);
    if (IsHebrew()) {
        std::u16string text;
        for (const char* line : HebrewDescriptionLines) {
            if (!text.empty()) text += u'\n';
            text += Utf8ToUtf16(line);
        }
        // The fixed lines are already in display order, so the name goes in as it is and nothing
        // is reversed afterwards.
        ReplaceAll(text, Utf8ToUtf16(HebrewCompanyInText), company);
        return Utf16ToUtf8(text);
    }
    std::u16string text = Utf8ToUtf16(GDPRDescription);
    // The name must go in before shaping, which reorders the line and would leave no literal
    // placeholder to find.
    ReplaceAll(text, Utf8ToUtf16(PlaceholderCompany), company);
    if (!IsArabic()) return Utf16ToUtf8(TextScripts::Trim(text));

    text = TextScripts::ShapeArabic(text);
    if (!company.empty()) {
        // Breaks before the first occurrence of the name's first character. The name itself is not
        // searched for.
        if (const std::size_t first = text.find(company.front()); first != std::u16string::npos) text.insert(first, 1, u'\n');
        if (company.size() >= LongCompanyName) {
            if (const std::size_t last = text.rfind(company.back()); last != std::u16string::npos)
                text.insert(last + 1, 1, u'\n');
        }
    }
    // One more break goes before the first TAH. The loop must stop after the insertion, because
    // the same letter now stands one position further on and would match again.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsTah(text[i])) continue;
        text.insert(i, 1, u'\n');
        break;
    }
    // Lines in reverse order, each ending in a line break.
    std::vector<std::u16string> lines;
    // Shaping reversed the line, so its leftmost piece holds the end of the sentence. Writing the
    // pieces last to first puts the beginning on top: "c\nb\na" becomes "a\nb\nc\n".
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(u'\n', start);
        lines.push_back(text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    std::u16string out;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) out += *it + u'\n';
    return Utf16ToUtf8(out);
}

}  // namespace Vantor::UserConsent
