#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Brannock {

// The argument error of Version::Parse; names the argument it is about.
class InvalidVersionException : public std::invalid_argument {
public:
    InvalidVersionException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// A three-part version number, major.minor.patch, ordered numerically.
class Version {
public:
    constexpr Version() = default;
    constexpr explicit Version(int32_t major, int32_t minor = 0, int32_t patch = 0)
        : _major(major), _minor(minor), _patch(patch) {}
    // Lenient parse; 0.0.0 when the text is not a version.
    explicit Version(std::string_view text);

    constexpr int32_t Major() const { return _major; }
    constexpr int32_t Minor() const { return _minor; }
    constexpr int32_t Patch() const { return _patch; }

    // Reads leading digits, optionally followed by .minor and .patch; the rest of the text is
    // ignored. Lenient mode fills missing parts with 0, strict mode fails without them. On failure
    // the version is 0.0.0. A part too large for 32 bits fails like a text that is no version.
    static bool TryParse(std::string_view text, Version& version, bool strict = false);
    // As TryParse, but failures throw: InvalidVersionException for a text that is no version,
    // std::logic_error for a part missing in strict mode.
    static Version Parse(std::string_view text, bool strict = false);

    // "{0}.{1}.{2}"
    std::string ToString() const;

    // -1, 0 or +1: majors first, then minors, then patches.
    constexpr int CompareTo(const Version& other) const {
        if (_major != other._major) return _major < other._major ? -1 : 1;
        if (_minor != other._minor) return _minor < other._minor ? -1 : 1;
        if (_patch != other._patch) return _patch < other._patch ? -1 : 1;
        return 0;
    }
    constexpr bool Equals(const Version& other) const { return CompareTo(other) == 0; }
    // ((major * 397) ^ minor) * 397 ^ patch, wrapping like 32-bit arithmetic.
    int32_t GetHashCode() const;

    constexpr bool operator==(const Version& other) const { return Equals(other); }
    constexpr std::strong_ordering operator<=>(const Version& other) const { return CompareTo(other) <=> 0; }

    static constexpr int Compare(const Version& a, const Version& b) { return a.CompareTo(b); }
    static constexpr bool Equals(const Version& a, const Version& b) { return a.Equals(b); }
    static constexpr bool Greater(const Version& a, const Version& b) { return a.CompareTo(b) > 0; }
    static constexpr bool GreaterOrEqual(const Version& a, const Version& b) { return a.CompareTo(b) >= 0; }
    static constexpr bool Less(const Version& a, const Version& b) { return a.CompareTo(b) < 0; }
    static constexpr bool LessOrEqual(const Version& a, const Version& b) { return a.CompareTo(b) <= 0; }

    // Texts are parsed leniently; a text that is no version makes the answer false.
    static bool Equals(const Version& version, std::string_view text);
    static bool Equals(std::string_view a, std::string_view b);
    static bool Greater(std::string_view a, std::string_view b);
    static bool GreaterOrEqual(std::string_view a, std::string_view b);
    static bool Less(std::string_view a, std::string_view b);
    static bool LessOrEqual(std::string_view a, std::string_view b);

private:
    int32_t _major = 0;
    int32_t _minor = 0;
    int32_t _patch = 0;
};

// Stored as {"_major": 1, "_minor": 2, "_patch": 3}; a missing part reads as 0.
void to_json(nlohmann::json& json, const Version& version);
void from_json(const nlohmann::json& json, Version& version);

}  // namespace Brannock

template <>
struct std::hash<Brannock::Version> {
    std::size_t operator()(const Brannock::Version& v) const noexcept {
        return static_cast<std::size_t>(static_cast<uint32_t>(v.GetHashCode()));
    }
};
