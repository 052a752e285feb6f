/*
 * Decodes one message from a contiguous buffer through protobuf's CodedInputStream and turns its
 * failure results into DecodeError. A caller loops on AtEnd, takes a key with ReadTag, then
 * consumes exactly one value with the matching read or with Skip; leaving a value unread would
 * make its bytes look like the next key. The buffer is borrowed, so it must outlive the reader and
 * the spans it returns.
 */
#include "Scripts/Data/Codec/WireReader.h"

#include <google/protobuf/wire_format_lite.h>

#include <limits>

#include "Scripts/Data/Codec/CodecErrors.h"

namespace Geartide::Data::Codec {

using google::protobuf::internal::WireFormatLite;

namespace {
// CodedInputStream counts in int. This runs in the initializer list, before the stream is built,
// so the later cast of the same size cannot truncate.
int CheckedSize(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw DecodeError("The data is too large to read (" + std::to_string(bytes.size()) + " bytes).");
    return static_cast<int>(bytes.size());
}
}  // namespace

WireReader::WireReader(std::span<const uint8_t> bytes, int depth)
    : _input(bytes.data(), CheckedSize(bytes)), _depth(depth) {
    // Depth 100 is still accepted; 101 throws.
    if (depth > MaxDepth) throw DecodeError("Nested messages are deeper than " + std::to_string(MaxDepth) + " levels.");
    // AtEnd and ReadLengthDelimited measure against this limit. The old limit is not kept because
    // nothing pops this one.
    _input.PushLimit(static_cast<int>(bytes.size()));
}

bool WireReader::AtEnd() { return _input.BytesUntilLimit() <= 0; }

uint32_t WireReader::ReadTag() {
    uint32_t tag = _input.ReadTagNoLastTag();
    // The stream returns 0 at the end of the data as well as for a bad key, so AtEnd has to be
    // checked first.
    if (tag == 0) throw DecodeError("Malformed field key.");
    // Catches keys that are not 0 but have no number: key 5 is wire type 5 with 5 >> 3 = 0.
    if (NumberOf(tag) == 0) throw DecodeError("Invalid member number 0.");
    return tag;
}

uint64_t WireReader::ReadVarint() {
    uint64_t value = 0;
    if (!_input.ReadVarint64(&value)) throw DecodeError("Truncated or malformed varint.");
    return value;
}

int64_t WireReader::ReadSignedVarint() { return WireFormatLite::ZigZagDecode64(ReadVarint()); }

uint32_t WireReader::ReadFixed32() {
    uint32_t value = 0;
    if (!_input.ReadLittleEndian32(&value)) throw DecodeError("Truncated fixed32 value.");
    return value;
}

std::span<const uint8_t> WireReader::ReadLengthDelimited() {
    uint64_t length = ReadVarint();
    auto remaining = static_cast<uint64_t>(_input.BytesUntilLimit());
    // Compared in 64 bits before any narrowing; a length of 2^32 + 1 cut to 32 bits would pass as
    // 1.
    if (length > remaining)
        throw DecodeError("A length-delimited field of " + std::to_string(length) + " bytes runs past the end (" +
                          std::to_string(remaining) + " bytes left).");
    // An empty field may be the last thing in the message, where GetDirectBufferPointer fails for
    // lack of bytes and would make it look truncated.
    if (length == 0) return {};
    const void* data = nullptr;
    int available = 0;
    if (!_input.GetDirectBufferPointer(&data, &available) || static_cast<uint64_t>(available) < length)
        throw DecodeError("Truncated length-delimited field.");
    // Getting the pointer does not consume anything, so the stream is moved past the field here.
    _input.Skip(static_cast<int>(length));
    return {static_cast<const uint8_t*>(data), static_cast<std::size_t>(length)};
}

std::string WireReader::ReadString() {
    auto bytes = ReadLengthDelimited();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void WireReader::Skip(uint32_t tag) {
    // A start-group is skipped through its matching end-group; a lone end-group, or wire type 6 or
    // 7, fails.
    if (!WireFormatLite::SkipField(&_input, tag))
        throw DecodeError("Malformed field " + std::to_string(NumberOf(tag)) + " of wire type " +
                          std::to_string(tag & 7u) + ".");
}

const char* WireTypeName(WireType type) {
    switch (type) {
        case WireType::Varint:
            return "varint";
        case WireType::Fixed64:
            return "fixed64";
        case WireType::LengthDelimited:
            return "length-delimited";
        case WireType::StartGroup:
            return "start-group";
        case WireType::EndGroup:
            return "end-group";
        case WireType::Fixed32:
            return "fixed32";
    }
    // TypeOf casts three raw bits, so 6 and 7 can arrive here without being enumerators.
    return "invalid";
}

}  // namespace Geartide::Data::Codec
