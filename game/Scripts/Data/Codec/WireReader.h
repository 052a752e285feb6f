#pragma once

#include <google/protobuf/io/coded_stream.h>

#include <cstdint>
#include <span>
#include <string>

#include "Scripts/Data/Codec/WireWriter.h"

namespace Geartide::Data::Codec {

// Reads protocol-buffers primitives from one message's bytes; every malformed or truncated read
// throws DecodeError. A nested message gets a reader of its own over its bytes.
class WireReader {
public:
    static constexpr int MaxDepth = 100;

    WireReader(std::span<const uint8_t> bytes, int depth = 0);
    WireReader(const WireReader&) = delete;
    WireReader& operator=(const WireReader&) = delete;

    bool AtEnd();
    // The next key; a malformed key or member number 0 throws.
    uint32_t ReadTag();
    uint64_t ReadVarint();
    int64_t ReadSignedVarint();
    uint32_t ReadFixed32();
    // A length-delimited field's bytes, pointing into the buffer being read.
    std::span<const uint8_t> ReadLengthDelimited();
    std::string ReadString();
    // Skips an undeclared field.
    void Skip(uint32_t tag);

    int Depth() const { return _depth; }

    static uint32_t NumberOf(uint32_t tag) { return tag >> 3; }
    static WireType TypeOf(uint32_t tag) { return static_cast<WireType>(tag & 7u); }

private:
    google::protobuf::io::CodedInputStream _input;
    int _depth;
};

const char* WireTypeName(WireType type);

}  // namespace Geartide::Data::Codec
