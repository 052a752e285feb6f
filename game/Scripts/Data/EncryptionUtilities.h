#pragma once

#include <string>
#include <string_view>

namespace Geartide {

class EncryptionUtilities {
public:
    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string GetMD5Hash(std::string_view text);
};

}  // namespace Geartide
