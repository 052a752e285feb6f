#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Scripts/Data/Codec/CodecErrors.h"
#include "Scripts/Data/Codec/Members.h"
#include "Scripts/Data/Codec/WireReader.h"
#include "Scripts/Data/Codec/WireWriter.h"

// The save-file codec: writes and reads a record in the protocol-buffers wire form that the save
// files have always had. Member kinds and how they are written:
//   bool, int32_t, int64_t, enums  varint (negative values sign-extended, 10 bytes)
//   float                           fixed32
//   (all four: left out when zero unless the member is Required)
//   std::string                     always written, also when empty
//   std::optional<std::string>      written when present
//   SafeInt, SafeLong, SafeFloat    nested message {1 stored value, 2 offset}, always written
//   Engine::DateTime                nested message {1 zigzag count, 2 scale}, always written
//   a record                        nested message, always written
//   optional / unique_ptr of one    nested message when present; a unique_ptr to a base with
//                                   sub-classes writes the sub-class field first
//   sequences (vector, set, ...)    one field per element, never packed
//   maps                            one entry message per entry, {1 key, 2 value}
namespace Geartide::Data::Codec {

template <class T>
concept Record = std::is_class_v<T> && (requires { T::SaveMembers(); } || requires { SaveTable<T>::Members(); });

// How records are written and read: RecordCodecDetail.h.
namespace detail {
template <Record T>
void WriteContent(WireWriter& w, const T& v);
template <Record T>
void ReadContent(WireReader& r, T& obj);
}  // namespace detail

// Appends the record's bytes to out.
template <Record T>
void EncodeTo(const T& record, std::string& out) {
    WireWriter w(out);
    detail::WriteContent(w, record);
}

template <Record T>
std::string Encode(const T& record) {
    std::string out;
    EncodeTo(record, out);
    return out;
}

// Merges the bytes into the record: present scalars replace its members, nested messages merge
// into its nested objects, list elements are appended, map entries set by key. Throws DecodeError.
template <Record T>
void DecodeInto(std::span<const uint8_t> bytes, T& record) {
    WireReader r(bytes);
    detail::ReadContent(r, record);
}

template <Record T>
void DecodeInto(std::string_view bytes, T& record) {
    DecodeInto(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), record);
}

// A record made by its parameterless constructor, then merged with the bytes.
template <Record T>
T Decode(std::string_view bytes) {
    T record{};
    DecodeInto(bytes, record);
    return record;
}

}  // namespace Geartide::Data::Codec

#include "Scripts/Data/Codec/RecordCodecDetail.h"
