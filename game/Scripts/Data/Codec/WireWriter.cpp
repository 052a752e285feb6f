/*
 * Encodes keys and values into small stack buffers and appends them to a string the caller owns
 * and must keep alive. Apart from Tag and BeginNested, the methods write no key, so Tag has to
 * come before each value. Nested content goes straight into the same string between BeginNested
 * and EndNested, which must be paired innermost first.
 */
#include "Scripts/Data/Codec/WireWriter.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <limits>

#include "Scripts/Data/Codec/CodecErrors.h"

namespace Geartide::Data::Codec {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedOutputStream;

namespace {
void Append(std::string& out, const uint8_t* begin, const uint8_t* end) {
    out.append(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin));
}
}  // namespace

void WireWriter::Tag(uint32_t number, WireType type) {
    // A 32-bit varint needs up to five bytes at seven bits each. Number 2 with LengthDelimited
    // gives key 2 << 3 | 2 = 18, a single byte.
    uint8_t buffer[5];
    uint32_t tag = WireFormatLite::MakeTag(static_cast<int>(number), static_cast<WireFormatLite::WireType>(type));
    Append(_out, buffer, CodedOutputStream::WriteVarint32ToArray(tag, buffer));
}

void WireWriter::Varint(uint64_t value) {
    uint8_t buffer[10];
    Append(_out, buffer, CodedOutputStream::WriteVarint64ToArray(value, buffer));
}

void WireWriter::SignedVarint(int64_t value) { Varint(WireFormatLite::ZigZagEncode64(value)); }

void WireWriter::Fixed32(uint32_t value) {
    uint8_t buffer[4];
    Append(_out, buffer, CodedOutputStream::WriteLittleEndian32ToArray(value, buffer));
}

void WireWriter::LengthDelimited(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw EncodeError("A field of " + std::to_string(bytes.size()) + " bytes is too long to save.");
    uint8_t buffer[5];
    Append(_out, buffer, CodedOutputStream::WriteVarint32ToArray(static_cast<uint32_t>(bytes.size()), buffer));
    _out.append(bytes);
}

std::size_t WireWriter::BeginNested(uint32_t number) {
    Tag(number, WireType::LengthDelimited);
    // An index rather than a pointer, because the string may reallocate while the content is
    // appended.
    std::size_t mark = _out.size();
    _out.push_back('\0');
    return mark;
}

void WireWriter::EndNested(std::size_t mark) {
    // The 1 is the reserved length byte.
    std::size_t length = _out.size() - mark - 1;
    if (length > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw EncodeError("A nested message of " + std::to_string(length) + " bytes is too long to save.");
    auto size = CodedOutputStream::VarintSize32(static_cast<uint32_t>(length));
    // Lengths up to 127 fit the reserved byte. For 300 the varint takes two bytes (AC 02), so one
    // is inserted and the content moves up by one. Marks of enclosing messages lie earlier and
    // stay valid; a mark still open inside this content would not.
    if (size > 1) _out.insert(mark + 1, size - 1, '\0');
    CodedOutputStream::WriteVarint32ToArray(static_cast<uint32_t>(length), reinterpret_cast<uint8_t*>(&_out[mark]));
}

}  // namespace Geartide::Data::Codec
