#include "Paths.h"

#include <algorithm>

#include "Engine/Text/Unicode.h"

namespace Vantor::Common {

namespace {

struct Decoded {
    char32_t value = 0;
    std::size_t length = 0;  // 0: no valid UTF-8 sequence starts here
};

Decoded DecodeAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return {};
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    return {cp, length};
}

bool IsSpace(const Decoded& d) {
    return d.length > 0 && d.value < 0x10000 && Engine::Unicode::IsWhiteSpace(static_cast<char16_t>(d.value));
}

bool IsRooted(std::string_view path) { return !path.empty() && path.front() == '/'; }

}  // namespace

std::string_view Paths::Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const Decoded d = DecodeAt(text, begin);
        if (!IsSpace(d)) break;
        begin += d.length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
        const Decoded d = DecodeAt(text, start);
        if (start + d.length != end || !IsSpace(d)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string Paths::Normalize(std::string_view path) {
    std::string slashed(path);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return std::string(Trim(slashed));
}

std::string Paths::Combine(std::string_view first, std::string_view second) { return Combine({first, second}); }

std::string Paths::Combine(std::initializer_list<std::string_view> paths) {
    std::string joined;
    for (std::string_view part : paths) {
        if (part.empty()) continue;
        if (IsRooted(part) || joined.empty()) {
            joined = part;
        } else {
            if (joined.back() != '/') joined += '/';
            joined += part;
        }
    }
    return Normalize(joined);
}

std::optional<std::string> Paths::GetDirectoryName(std::string_view path) {
    const std::string normal = Normalize(path);
    const std::size_t last = normal.rfind('/');
    if (last == std::string::npos) return std::nullopt;
    std::size_t end = last;
    while (end > 0 && normal[end - 1] == '/') --end;
    if (end == 0) {
        // Only slashes before the name: the folder is the root, and the root itself has none.
        if (normal.find_first_not_of('/') == std::string::npos) return std::nullopt;
        return std::string("/");
    }
    // Repeated slashes inside count as one, as the platform reads them.
    std::string folder;
    for (std::size_t i = 0; i < end; ++i) {
        if (normal[i] == '/' && !folder.empty() && folder.back() == '/') continue;
        folder += normal[i];
    }
    return folder;
}

std::string Paths::GetFileName(std::string_view path) {
    const std::string normal = Normalize(path);
    const std::size_t last = normal.rfind('/');
    const std::string_view name = last == std::string::npos ? std::string_view(normal) : std::string_view(normal).substr(last + 1);
    return std::string(Trim(name));
}

}  // namespace Vantor::Common
