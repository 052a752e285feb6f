/*
 * Turns text into the hexadecimal digest that BaseDataManager uses as a save file's name, so a
 * different result for the same class name would leave existing saves unfound.
 */
#include "Scripts/Data/EncryptionUtilities.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Geartide {

std::string EncryptionUtilities::GetMD5Hash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("The MD5 digest is not available.");
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: byte 0x3A becomes "3a".
        out.push_back(Hex[digest[i] >> 4]);
        out.push_back(Hex[digest[i] & 0xF]);
    }
    return out;
}

}  // namespace Geartide
