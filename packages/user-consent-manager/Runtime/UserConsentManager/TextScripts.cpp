/*
 * Rewrites Unicode text so that a plain left-to-right renderer without script shaping can draw it.
 * For Arabic and Persian, ShapeLine first picks joined letter forms from the logical neighbours,
 * then reverses the line into display order and turns Latin and digit runs back. For Hindi,
 * ToKrutiDev splits combined letters, moves the signs that are drawn out of order, and finally
 * replaces Unicode sequences with font codes. In both cases the order of the stages matters, since
 * each later stage destroys what the earlier one reads. The tables are constant and no state is
 * kept between calls.
 */
#include "UserConsentManager/TextScripts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Text/Unicode.h"

namespace Vantor::UserConsent::TextScripts {

namespace {

// ---- Arabic ----

enum class Joining { None, Right, Dual, Causing, Transparent };

// The presentation forms of a letter: isolated, final, initial, medial (0 where it has none).
struct Forms {
    char16_t letter;
    // JoiningOf reads the zeros too: no initial form at index 2 means the letter cannot join the
    // one after it.
    std::array<char16_t, 4> forms;
};

// The Arabic block's letters and the Persian ones, with their forms from the presentation-form blocks.
constexpr Forms kForms[] = {
    {0x0621, {0xFE80, 0, 0, 0}},           {0x0622, {0xFE81, 0xFE82, 0, 0}},      {0x0623, {0xFE83, 0xFE84, 0, 0}},
    {0x0624, {0xFE85, 0xFE86, 0, 0}},      {0x0625, {0xFE87, 0xFE88, 0, 0}},      {0x0626, {0xFE89, 0xFE8A, 0xFE8B, 0xFE8C}},
    {0x0627, {0xFE8D, 0xFE8E, 0, 0}},      {0x0628, {0xFE8F, 0xFE90, 0xFE91, 0xFE92}}, {0x0629, {0xFE93, 0xFE94, 0, 0}},
    {0x062A, {0xFE95, 0xFE96, 0xFE97, 0xFE98}}, {0x062B, {0xFE99, 0xFE9A, 0xFE9B, 0xFE9C}}, {0x062C, {0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0}},
    {0x062D, {0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4}}, {0x062E, {0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8}}, {0x062F, {0xFEA9, 0xFEAA, 0, 0}},
    {0x0630, {0xFEAB, 0xFEAC, 0, 0}},      {0x0631, {0xFEAD, 0xFEAE, 0, 0}},      {0x0632, {0xFEAF, 0xFEB0, 0, 0}},
    {0x0633, {0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4}}, {0x0634, {0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8}}, {0x0635, {0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC}},
    {0x0636, {0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0}}, {0x0637, {0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4}}, {0x0638, {0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8}},
    {0x0639, {0xFEC9, 0xFECA, 0xFECB, 0xFECC}}, {0x063A, {0xFECD, 0xFECE, 0xFECF, 0xFED0}}, {0x0641, {0xFED1, 0xFED2, 0xFED3, 0xFED4}},
    {0x0642, {0xFED5, 0xFED6, 0xFED7, 0xFED8}}, {0x0643, {0xFED9, 0xFEDA, 0xFEDB, 0xFEDC}}, {0x0644, {0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0}},
    {0x0645, {0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4}}, {0x0646, {0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8}}, {0x0647, {0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC}},
    {0x0648, {0xFEED, 0xFEEE, 0, 0}},      {0x0649, {0xFEEF, 0xFEF0, 0, 0}},      {0x064A, {0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4}},
    {0x067E, {0xFB56, 0xFB57, 0xFB58, 0xFB59}}, {0x0686, {0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D}}, {0x0698, {0xFB8A, 0xFB8B, 0, 0}},
    {0x06AF, {0xFB92, 0xFB93, 0xFB94, 0xFB95}}, {0x06CC, {0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF}},
};

// Lam with an alef: the isolated and final ligature.
constexpr std::pair<char16_t, std::array<char16_t, 2>> kLamAlef[] = {
    {0x0622, {0xFEF5, 0xFEF6}}, {0x0623, {0xFEF7, 0xFEF8}}, {0x0625, {0xFEF9, 0xFEFA}}, {0x0627, {0xFEFB, 0xFEFC}}};
// Lam's ordinary forms in kForms apply when none of the alefs above follows it.
constexpr char16_t Lam = 0x0644;

// Null means the character has no forms; ShapeLine then copies it unchanged.
const Forms* FormsOf(char16_t c) {
    for (const auto& f : kForms)
        if (f.letter == c) return &f;
    return nullptr;
}

// These marks sit on a letter and do not interrupt the joining of the letters around them.
bool IsDiacritic(char16_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

// Derives the class from the form table, so a new letter needs only a table row. U+0628 has an
// initial form and is Dual, U+0627 has just a final one and is Right, U+0621 has neither and is
// None.
Joining JoiningOf(char16_t c) {
    if (IsDiacritic(c)) return Joining::Transparent;
    // The tatweel and the zero-width joiner make their neighbours join but have no forms of their
    // own.
    if (c == 0x0640 || c == 0x200D) return Joining::Causing;
    const Forms* f = FormsOf(c);
    if (!f) return Joining::None;
    if (f->forms[2]) return Joining::Dual;
    if (f->forms[1]) return Joining::Right;
    return Joining::None;
}

// Forward means towards the next letter in logical order. A Right letter such as alef links back
// to the letter before it but never forward.
bool JoinsForward(Joining j) { return j == Joining::Dual || j == Joining::Causing; }
bool JoinsBackward(Joining j) { return j == Joining::Dual || j == Joining::Right || j == Joining::Causing; }

const std::array<char16_t, 2>* LamAlefOf(char16_t alef) {
    for (const auto& [a, forms] : kLamAlef)
        if (a == alef) return &forms;
    return nullptr;
}

// Covers whole blocks, so Arabic punctuation such as U+060C counts too. ShapeLine uses it to end a
// left-to-right run.
bool IsArabicLetter(char16_t c) {
    if ((c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9)) return false;  // digits read left to right
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
// Spaces and ASCII punctuation are in neither this class nor the Arabic one. They are neutral and
// stay inside a run only between two left-to-right characters.
bool IsLeftToRight(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0x0660 && c <= 0x0669) ||
           (c >= 0x06F0 && c <= 0x06F9) || (c >= 0x00C0 && c <= 0x024F);
}

std::u16string ShapeLine(std::u16string_view line, const ArabicOptions& options) {
    std::u16string text;
    for (char16_t c : line)
        if (options.keepDiacritics || !IsDiacritic(c)) text += c;
    // Taken after the unwanted marks are dropped; all indices below refer to this filtered text.
    const std::size_t n = text.size();
    // Finds the nearest character in the given direction that is not a mark, or nothing at the end
    // of the line. The index is signed so that stepping back from 0 ends the loop and does not
    // wrap around.
    auto neighbour = [&](std::size_t i, int step) -> std::optional<std::size_t> {
        for (long j = static_cast<long>(i) + step; j >= 0 && j < static_cast<long>(n); j += step)
            if (JoiningOf(text[static_cast<std::size_t>(j)]) != Joining::Transparent) return static_cast<std::size_t>(j);
        return std::nullopt;
    };
    std::u16string shaped;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        const Joining joining = JoiningOf(c);
        if (options.easternDigits && c >= u'0' && c <= u'9') {
            // "5" becomes U+0665. IsLeftToRight knows these digits as well, so numbers keep their
            // order in the reversal below.
            shaped += static_cast<char16_t>(0x0660 + (c - u'0'));
            continue;
        }
        const Forms* forms = FormsOf(c);
        if (!forms) {
            shaped += c;
            continue;
        }
        const auto before = neighbour(i, -1);
        // A join needs both sides: the previous letter must link forward and this one backward.
        const bool joinsPrevious = before && JoinsForward(JoiningOf(text[*before])) && JoinsBackward(joining);
        const auto after = neighbour(i, +1);
        // Lam and a following alef become one ligature, in its final form when lam joins the
        // letter before. For U+0628 U+0644 U+0627 the output is U+FE91 U+FEFC.
        if (c == Lam && after) {
            if (const auto* ligature = LamAlefOf(text[*after])) {
                shaped += (*ligature)[joinsPrevious ? 1 : 0];
                // The marks between the two stay; the alef goes into the ligature.
                for (std::size_t k = i + 1; k < *after; ++k) shaped += text[k];
                // Skips the alef already used. The next letter still finds it as its neighbour,
                // since neighbours are looked up in the text and not in the shaped output.
                i = *after;
                continue;
            }
        }
        const bool joinsNext = after && joining == Joining::Dual && JoinsBackward(JoiningOf(text[*after]));
        // The number indexes Forms: three U+0628 in a row get 2, 3 and 1, that is initial, medial
        // and final.
        int form = 0;
        if (joinsPrevious && joinsNext) form = 3;
        else if (joinsPrevious) form = 1;
        else if (joinsNext) form = 2;
        char16_t chosen = forms->forms[static_cast<std::size_t>(form)];
        // A zero marks a missing form and must not reach the output, so fall back to the final or
        // isolated form, and then to the letter itself.
        if (!chosen) chosen = forms->forms[joinsPrevious ? 1 : 0];
        shaped += chosen ? chosen : c;
    }

    // Display order: clusters (a character with its marks) reversed, Latin and digit runs kept.
    std::vector<std::u16string> clusters;
    // Marks are attached to the character before them. Reversing single characters would put each
    // mark in front of its letter.
    for (char16_t c : shaped) {
        if (!clusters.empty() && (IsDiacritic(c) || Engine::Unicode::IsCombiningMark(c))) {
            clusters.back() += c;
        } else {
            clusters.emplace_back(1, c);
        }
    }
    // This puts the first logical character at the right end, but also turns Latin words and
    // numbers backwards. The loop below repairs those.
    std::reverse(clusters.begin(), clusters.end());
    const std::size_t count = clusters.size();
    for (std::size_t i = 0; i < count;) {
        if (!IsLeftToRight(clusters[i][0])) {
            ++i;
            continue;
        }
        // In display order a run ends at the last left-to-right character before the next Arabic one.
        std::size_t end = i;
        // Neutral characters are passed over but do not extend the run by themselves. "10 kg"
        // stands here as "gk 01"; the run spans all five characters and is turned back as a whole,
        // which keeps the number before its unit.
        for (std::size_t j = i; j < count && !IsArabicLetter(clusters[j][0]); ++j)
            if (IsLeftToRight(clusters[j][0])) end = j;
        // The run includes the cluster at end, hence the extra one.
        std::reverse(clusters.begin() + static_cast<long>(i), clusters.begin() + static_cast<long>(end) + 1);
        i = end + 1;
    }
    std::u16string out;
    for (const auto& cluster : clusters) out += cluster;
    return out;
}

// ---- Kruti Dev ----

constexpr char16_t Halant = 0x094D;
constexpr char16_t Nukta = 0x093C;
constexpr char16_t ShortI = 0x093F;
constexpr char16_t Ra = 0x0930;

// The combined letters U+0958 to U+095F lie outside this range, so ToKrutiDev must split them
// before it uses this test.
bool IsConsonant(char16_t c) { return c >= 0x0915 && c <= 0x0939; }
// Besides the vowel signs this takes in candrabindu, anusvara and visarga, which the reph must
// also pass. The halant U+094D is excluded.
bool IsVowelSign(char16_t c) { return (c >= 0x093E && c <= 0x094C) || c == 0x0901 || c == 0x0902 || c == 0x0903; }

// Letters written with their nukta as one code point, and the two they stand for.
constexpr std::pair<char16_t, char16_t> kNuktaLetters[] = {{0x0929, 0x0928}, {0x0931, 0x0930}, {0x0934, 0x0933},
                                                           {0x0958, 0x0915}, {0x0959, 0x0916}, {0x095A, 0x0917},
                                                           {0x095B, 0x091C}, {0x095C, 0x0921}, {0x095D, 0x0922},
                                                           {0x095E, 0x092B}, {0x095F, 0x092F}};

// The two parallel lists: each Unicode sequence and its Kruti Dev text, longer sequences first.
struct Substitution {
    const char16_t* unicode;
    const char16_t* kruti;
};
// Rows are applied from top to bottom to the same text, so a row also sees what earlier rows
// wrote. The punctuation rows must stay first: U+0918 later becomes "?k", and a "?" row after it
// would spoil that. A conjunct must stand before its parts: if U+0924 U+094D were replaced first,
// U+0924 U+094D U+0930 would never match.
constexpr Substitution kSubstitutions[] = {
    {u"\u2018", u"^"}, {u"\u2019", u"*"}, {u"\u201C", u"\u00DE"}, {u"\u201D", u"\u00DF"}, {u"(", u"\u00BC"},
    {u")", u"\u00BD"}, {u"\u0964", u"A"}, {u"?", u"\\"}, {u"-", u"&"},
    {u"\u0924\u094D\u0930\u094D\u092F", u"\u00AB"},  // त्र्य
    {u"\u0936\u094D\u0930", u"J"}, {u"\u0915\u094D\u0937", u"{k"}, {u"\u0924\u094D\u0930", u"="}, {u"\u091C\u094D\u091E", u"K"},
    {u"\u0926\u094D\u0927", u")"}, {u"\u0926\u094D\u0935", u"}"}, {u"\u0926\u094D\u092F", u"|"}, {u"\u0939\u094D\u092E", u"\u00E0"},
    {u"\u0939\u094D\u092F", u"\u00E1"}, {u"\u091F\u094D\u091F", u"\u00EA"}, {u"\u091F\u094D\u0920", u"\u00EB"},
    {u"\u0921\u094D\u0921", u"\u00EC"}, {u"\u0915\u094D\u0930", u"\u00D8"}, {u"\u092B\u094D\u0930", u"\u00DD"},
    {u"\u0930\u0941", u":"}, {u"\u0930\u0942", u"#"},
    {u"\u0921\u093C", u"M+"}, {u"\u0922\u093C", u"<+"}, {u"\u0915\u093C", u"d+"}, {u"\u0916\u093C", u"[k+"},
    {u"\u0917\u093C", u"x+"}, {u"\u091C\u093C", u"t+"}, {u"\u092B\u093C", u"Q+"},
    {u"\u0915\u094D", u"D"}, {u"\u0916\u094D", u"["}, {u"\u0917\u094D", u"X"}, {u"\u0918\u094D", u"?"}, {u"\u091A\u094D", u"P"},
    {u"\u091C\u094D", u"T"}, {u"\u091D\u094D", u"\u00F7"}, {u"\u091E\u094D", u"\u00A5"}, {u"\u0923\u094D", u"."},
    {u"\u0924\u094D", u"R"}, {u"\u0925\u094D", u"F"}, {u"\u0927\u094D", u"/"}, {u"\u0928\u094D", u"U"}, {u"\u092A\u094D", u"I"},
    {u"\u092C\u094D", u"C"}, {u"\u092D\u094D", u"H"}, {u"\u092E\u094D", u"E"}, {u"\u092F\u094D", u"\u00B8"},
    {u"\u0932\u094D", u"Y"}, {u"\u0935\u094D", u"O"}, {u"\u0936\u094D", u"'"}, {u"\u0937\u094D", u"\""}, {u"\u0938\u094D", u"L"},
    {u"\u094D\u0930", u"z"},
    {u"\u0913", u"vks"}, {u"\u0914", u"vkS"}, {u"\u0906", u"vk"}, {u"\u0905", u"v"}, {u"\u0908", u"bZ"}, {u"\u0907", u"b"},
    {u"\u0909", u"m"}, {u"\u090A", u"\u00C5"}, {u"\u0910", u",s"}, {u"\u090F", u","}, {u"\u090B", u"_"},
    {u"\u0915", u"d"}, {u"\u0916", u"[k"}, {u"\u0917", u"x"}, {u"\u0918", u"?k"}, {u"\u0919", u"\u00B3"}, {u"\u091A", u"p"},
    {u"\u091B", u"N"}, {u"\u091C", u"t"}, {u"\u091D", u">"}, {u"\u091E", u"\u00A5"}, {u"\u091F", u"V"}, {u"\u0920", u"B"},
    {u"\u0921", u"M"}, {u"\u0922", u"<"}, {u"\u0923", u".k"}, {u"\u0924", u"r"}, {u"\u0925", u"Fk"}, {u"\u0926", u"n"},
    {u"\u0927", u"/k"}, {u"\u0928", u"u"}, {u"\u092A", u"i"}, {u"\u092B", u"Q"}, {u"\u092C", u"c"}, {u"\u092D", u"Hk"},
    {u"\u092E", u"e"}, {u"\u092F", u";"}, {u"\u0930", u"j"}, {u"\u0932", u"y"}, {u"\u0935", u"o"}, {u"\u0936", u"'k"},
    {u"\u0937", u"\"k"}, {u"\u0938", u"l"}, {u"\u0939", u"g"}, {u"\u0933", u"G"},
    {u"\u0949", u"kW"}, {u"\u094B", u"ks"}, {u"\u094C", u"kS"}, {u"\u093E", u"k"}, {u"\u0940", u"h"}, {u"\u0941", u"q"},
    {u"\u0942", u"w"}, {u"\u0943", u"`"}, {u"\u0947", u"s"}, {u"\u0948", u"S"}, {u"\u0902", u"a"}, {u"\u0901", u"\u00A1"},
    {u"\u0903", u"%"}, {u"\u0945", u"W"}, {u"\u093C", u"+"}, {u"\u094D", u"~"},
    {u"\u0966", u"0"}, {u"\u0967", u"1"}, {u"\u0968", u"2"}, {u"\u0969", u"3"}, {u"\u096A", u"4"}, {u"\u096B", u"5"},
    {u"\u096C", u"6"}, {u"\u096D", u"7"}, {u"\u096E", u"8"}, {u"\u096F", u"9"},
};

void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
    // An empty pattern matches at every position, and the loop would not end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement containing its own pattern is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Each line is shaped alone, because reversing the whole text would also reverse the order of the
// lines. Empty lines and a trailing newline are kept, and empty text gives an empty result.
std::u16string ShapeArabic(std::u16string_view text, ArabicOptions options) {
    std::u16string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(u'\n', start);
        out += ShapeLine(text.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start), options);
        if (end == std::u16string_view::npos) break;
        out += u'\n';
        start = end + 1;
    }
    return out;
}

// Reverses by code unit without forming clusters, so a mark ends up before its letter, unlike in
// ShapeLine.
std::u16string Reverse(std::u16string_view text) { return std::u16string(text.rbegin(), text.rend()); }

// Text made of white space alone gives an empty string; the begin and end checks keep the two
// loops from crossing.
std::u16string Trim(std::u16string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && Engine::Unicode::IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && Engine::Unicode::IsWhiteSpace(text[end - 1])) --end;
    return std::u16string(text.substr(begin, end - begin));
}

std::u16string ToKrutiDev(std::u16string_view input) {
    std::u16string text;
    // Straight quotes open and close in turn.
    bool singleOpen = true, doubleOpen = true;
    for (char16_t c : input) {
        if (c == u'\'') {
            // These are already font codes. No table row takes them as input, so they reach the
            // result unchanged.
            text += singleOpen ? u'^' : u'*';
            singleOpen = !singleOpen;
        } else if (c == u'"') {
            text += doubleOpen ? u'\u00DF' : u'\u00DE';
            doubleOpen = !doubleOpen;
        } else {
            bool split = false;
            // Splitting leaves one spelling for the later steps to handle: U+095C becomes U+0921
            // U+093C, which the table turns into "M+".
            for (const auto& [letter, base] : kNuktaLetters) {
                if (c != letter) continue;
                text += base;
                text += Nukta;
                split = true;
                break;
            }
            if (!split) text += c;
        }
    }
    // The short i is written before its consonant, or before the whole conjunct the consonant ends.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A sign at the very start has no consonant to move before and stays in place.
        if (text[i] != ShortI || i == 0) continue;
        // Walks back over pairs of consonant and halant to the start of the conjunct. In U+0938
        // U+094D U+0925 U+093F, start goes from 2 to 0, and the final text is "fLFk".
        std::size_t start = i - 1;
        if (text[start] == Nukta && start > 0) --start;
        while (start >= 2 && text[start - 1] == Halant && IsConsonant(text[start - 2])) start -= 2;
        // Erasing first is fine because start lies before i. The length stays the same, so the
        // loop goes on with the next character.
        text.erase(i, 1);
        text.insert(start, 1, u'f');
    }
    // The reph goes behind the consonant it stands on and that consonant's vowel signs.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        // The reph is a Ra with a halant directly before another consonant; any other Ra is left
        // to the table.
        if (text[i] != Ra || text[i + 1] != Halant || !IsConsonant(text[i + 2])) continue;
        // One past the consonant, then moved on over its nukta and signs. For U+0915 U+0930 U+094D
        // U+092E it is 4, and the final text is "deZ".
        std::size_t end = i + 3;
        if (end < text.size() && text[end] == Nukta) ++end;
        while (end < text.size() && IsVowelSign(text[end])) ++end;
        // Inserted before the erase, while end is still a valid index into the unshortened text.
        text.insert(end, 1, u'Z');
        text.erase(i, 2);
        // The erase moved the "Z" to end - 2; the loop's increment then steps past it.
        i = end - 2;
    }
    // Has to come last, as the moves above recognise letters by their Unicode values. Characters
    // without a row stay as they are.
    for (const auto& s : kSubstitutions) ReplaceAll(text, s.unicode, s.kruti);
    return text;
}

}  // namespace Vantor::UserConsent::TextScripts
