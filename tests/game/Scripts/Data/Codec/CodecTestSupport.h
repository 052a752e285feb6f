/*
 * Turns byte strings into spaced hex text and back, so that codec tests can state an encoded
 * record as a readable literal and compare it with what Encode returns.
 */
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "Scripts/Data/Codec/RecordCodec.h"

namespace CodecTestSupport {

// "08 01" <-> the two bytes 0x08 0x01.
inline std::string Bytes(std::string_view hex) {
    std::string out;
    std::istringstream in{std::string(hex)};
    std::string byte;
    while (in >> byte) out.push_back(static_cast<char>(std::stoi(byte, nullptr, 16)));
    return out;
}

inline std::string Hex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    // Reading each byte as unsigned char keeps values from 0x80 up positive, so c >> 4 stays
    // within Digits.
    for (unsigned char c : bytes) {
        if (!out.empty()) out.push_back(' ');
        out.push_back(Digits[c >> 4]);
        out.push_back(Digits[c & 0xF]);
    }
    return out;
}

template <class T>
std::string HexOf(const T& record) {
    return Hex(Geartide::Data::Codec::Encode(record));
}

}  // namespace CodecTestSupport
