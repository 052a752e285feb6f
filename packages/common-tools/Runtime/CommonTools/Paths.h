#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Common {

// Paths in forward-slash form. Text is UTF-8; bytes that are no valid UTF-8 are kept as they are.
class Paths {
public:
    Paths() = delete;

    // Backslashes become forward slashes, then white space at either end is removed.
    static std::string Normalize(std::string_view path);
    // Joined as the platform joins paths (a rooted later part starts over, an empty one is
    // skipped), then normalised.
    static std::string Combine(std::string_view first, std::string_view second);
    static std::string Combine(std::initializer_list<std::string_view> paths);
    // The folder part of the normalised path; nothing for a root, an empty path or a bare name.
    static std::optional<std::string> GetDirectoryName(std::string_view path);
    // The part after the last slash of the normalised path, trimmed; empty when it ends in a slash.
    static std::string GetFileName(std::string_view path);

    // The text without white space (the Unicode space characters, 0x09..0x0D, 0x85) at its ends.
    static std::string_view Trim(std::string_view text);
};

}  // namespace Vantor::Common
