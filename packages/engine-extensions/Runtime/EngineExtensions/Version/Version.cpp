/*
 * Parses, prints, hashes and compares three-part version numbers. All text input runs through
 * TryRead, which matches the pattern, converts the captured digits and names the reason for a
 * failure. TryParse reduces that reason to a bool, while Parse turns it into an exception. The
 * text comparisons parse both sides leniently and then use the numeric comparison, so "1.10" is
 * greater than "1.9" and "1.2" equals "1.2.0".
 */
#include "EngineExtensions/Version/Version.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>
#include <re2/re2.h>

#include "Engine/Core/JsonNumber.h"

namespace Brannock {

namespace {

// Major digits at the very start, then optionally .minor, then optionally .patch. A match may
// take at most 0.5 s; RE2 matches in time linear in the text, so no match can run that long
// and no time-out needs to be set.
const RE2& ParseEx() {
    // The patch group is nested in the minor group, so a patch cannot match without a minor.
    // "1.2.x" matches as 1.2 and leaves the rest, while "v1.2" fails because digits must come
    // first. Being static, the pattern is compiled once.
    static const RE2 pattern("^([0-9]+)(?:\\.([0-9]+)(?:\\.([0-9]+))?)?");
    return pattern;
}

// NoMinor and NoPatch arise only in strict mode; a part that is present but too large counts as
// NoMatch.
enum class ParseError { None, NoMatch, NoMinor, NoPatch };

std::optional<int32_t> ReadPart(std::string_view digits) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Fails for a number above 2147483647 or for empty input. Leading zeros are accepted, so "007"
    // reads as 7.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

ParseError TryRead(std::string_view text, bool strict, Version& version) {
    // Reset first, so that each early return below leaves 0.0.0 and not the caller's old value.
    version = Version();
    re2::StringPiece input(text.data(), text.size());
    // The captures are views into the caller's text, so nothing is copied.
    re2::StringPiece major, minor, patch;
    if (!RE2::PartialMatch(input, ParseEx(), &major, &minor, &patch)) return ParseError::NoMatch;
    auto majorValue = ReadPart(std::string_view(major.data(), major.size()));
    if (!majorValue) return ParseError::NoMatch;
    int32_t minorValue = 0;
    int32_t patchValue = 0;
    // An absent group reads as empty; a present one has at least one digit.
    if (!minor.empty()) {
        auto v = ReadPart(std::string_view(minor.data(), minor.size()));
        if (!v) return ParseError::NoMatch;
        minorValue = *v;
    } else if (strict) {
        // In strict mode "1" stops here, and "1.2" stops at the patch check below.
        return ParseError::NoMinor;
    }
    if (!patch.empty()) {
        auto v = ReadPart(std::string_view(patch.data(), patch.size()));
        if (!v) return ParseError::NoMatch;
        patchValue = *v;
    } else if (strict) {
        return ParseError::NoPatch;
    }
    // Assigned only once all parts have been read, so a failure never shows a half-filled version.
    version = Version(*majorValue, minorValue, patchValue);
    return ParseError::None;
}

}  // namespace

// The result can be ignored because a failed parse has already set this object to 0.0.0.
Version::Version(std::string_view text) { TryParse(text, *this); }

bool Version::TryParse(std::string_view text, Version& version, bool strict) {
    return TryRead(text, strict, version) == ParseError::None;
}

Version Version::Parse(std::string_view text, bool strict) {
    Version version;
    switch (TryRead(text, strict, version)) {
        case ParseError::None:
            return version;
        case ParseError::NoMatch:
            throw InvalidVersionException("Invalid version '" + std::string(text) + "'.", "version");
        case ParseError::NoMinor:
            throw std::logic_error("Invalid version (no minor version given in strict mode)");
        case ParseError::NoPatch:
            throw std::logic_error("Invalid version (no patch version given in strict mode)");
    }
    // Each named result returns or throws above; this line covers a value outside the enumeration,
    // so the function cannot end without a result.
    throw std::logic_error("Unknown version parse result.");
}

std::string Version::ToString() const {
    return std::to_string(_major) + "." + std::to_string(_minor) + "." + std::to_string(_patch);
}

int32_t Version::GetHashCode() const {
    // Unsigned arithmetic keeps the wrap-around defined. For 1.2.3: 397 xor 2 is 399, times 397 is
    // 158403, xor 3 is 158400.
    uint32_t h = static_cast<uint32_t>(_major) * 397u;
    h ^= static_cast<uint32_t>(_minor);
    h *= 397u;
    h ^= static_cast<uint32_t>(_patch);
    return static_cast<int32_t>(h);
}

namespace {
template <class F>
bool CompareTexts(std::string_view a, std::string_view b, F&& compare) {
    Version va, vb;
    // An unreadable text on either side answers false for every comparison, so Less being false
    // does not imply GreaterOrEqual. Two identical unreadable texts are not equal either.
    if (!Version::TryParse(a, va) || !Version::TryParse(b, vb)) return false;
    return compare(va, vb);
}
}  // namespace

bool Version::Equals(const Version& version, std::string_view text) {
    Version other;
    // The parse result is tested first; otherwise an unreadable text would equal version 0.0.0.
    return TryParse(text, other) && version.Equals(other);
}

bool Version::Equals(std::string_view a, std::string_view b) {
    return CompareTexts(a, b, [](const Version& x, const Version& y) { return Equals(x, y); });
}
bool Version::Greater(std::string_view a, std::string_view b) {
    return CompareTexts(a, b, [](const Version& x, const Version& y) { return Greater(x, y); });
}
bool Version::GreaterOrEqual(std::string_view a, std::string_view b) {
    return CompareTexts(a, b, [](const Version& x, const Version& y) { return GreaterOrEqual(x, y); });
}
bool Version::Less(std::string_view a, std::string_view b) {
    return CompareTexts(a, b, [](const Version& x, const Version& y) { return Less(x, y); });
}
bool Version::LessOrEqual(std::string_view a, std::string_view b) {
    return CompareTexts(a, b, [](const Version& x, const Version& y) { return LessOrEqual(x, y); });
}

void to_json(nlohmann::json& json, const Version& version) {
    json = nlohmann::json{{"_major", version.Major()}, {"_minor", version.Minor()}, {"_patch", version.Patch()}};
}

void from_json(const nlohmann::json& json, Version& version) {
    using Engine::JsonNumber::Read;
    version = Version(Read(json, "_major", int32_t{0}), Read(json, "_minor", int32_t{0}), Read(json, "_patch", int32_t{0}));
}

}  // namespace Brannock
