#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Geartide::Data::Codec {

enum class WireType : uint32_t {
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5
};

// Appends protocol-buffers primitives to a byte string. Nested messages are written in place:
// a one-byte length is reserved and widened afterwards when the content turns out longer.
class WireWriter {
public:
    explicit WireWriter(std::string& out) : _out(out) {}

    void Tag(uint32_t number, WireType type);
    void Varint(uint64_t value);
    // Zigzag form, for the signed count of a date.
    void SignedVarint(int64_t value);
    void Fixed32(uint32_t value);
    void LengthDelimited(std::string_view bytes);

    // Writes the key, reserves the length; EndNested fills it in.
    std::size_t BeginNested(uint32_t number);
    void EndNested(std::size_t mark);

private:
    std::string& _out;
};

}  // namespace Geartide::Data::Codec
