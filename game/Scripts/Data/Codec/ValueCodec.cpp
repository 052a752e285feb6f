/*
 * Converts masked numbers and dates to and from the content of a nested protocol-buffers message,
 * without its key or length. Masked types travel as their stored value and offset, a date as a
 * count and a scale. Writers leave out default fields, so readers begin with existing or default
 * values and loop until the message's bytes end, skipping unknown fields.
 */
#include <string>

#include "Scripts/Data/Codec/DateForm.h"
#include "Scripts/Data/Codec/RecordCodec.h"

namespace Geartide::Data::Codec::detail {

void WriteContent(WireWriter& w, const SafeInt& v) {
    if (v.StoredValue() != 0) WriteScalar(w, 1, v.StoredValue());
    if (v.StoredOffset() != 0) WriteScalar(w, 2, v.StoredOffset());
}

void WriteContent(WireWriter& w, const SafeLong& v) {
    if (v.StoredValue() != 0) WriteScalar(w, 1, v.StoredValue());
    if (v.StoredOffset() != 0) WriteScalar(w, 2, v.StoredOffset());
}

void WriteContent(WireWriter& w, const SafeFloat& v) {
    if (v.StoredValue() != 0.0f) WriteScalar(w, 1, v.StoredValue());
    if (v.StoredOffset() != 0) WriteScalar(w, 2, v.StoredOffset());
}

void WriteContent(WireWriter& w, const Engine::DateTime& v) {
    DateForm form = DateForm::From(v);
    if (form.Count != 0) {
        w.Tag(1, WireType::Varint);
        // Zigzag keeps small negative counts short: -1 is written as varint 1, one byte, where a
        // plain 64-bit varint takes ten.
        w.SignedVarint(form.Count);
    }
    // A missing scale leaves the reader with the one a new DateForm holds, so that default has to
    // be Days for dates to come back unchanged.
    if (form.ScaleValue != DateForm::Days) WriteScalar(w, 2, form.ScaleValue);
}

namespace {
// Both fields start from the stored ones: a nested message merges into what is there.
template <class Masked, class Stored>
void ReadMasked(WireReader& r, Masked& v) {
    Stored value = v.StoredValue();
    int32_t offset = v.StoredOffset();
    while (!r.AtEnd()) {
        uint32_t tag = r.ReadTag();
        switch (WireReader::NumberOf(tag)) {
            case 1:
                ReadScalar(r, WireReader::TypeOf(tag), value);
                break;
            case 2:
                ReadScalar(r, WireReader::TypeOf(tag), offset);
                break;
            default:
                r.Skip(tag);
                break;
        }
    }
    // Rebuilt from the pair after the loop, so the two fields may come in either order or be
    // absent.
    v = Masked::FromStored(value, offset);
}
}  // namespace

void ReadContent(WireReader& r, SafeInt& v) { ReadMasked<SafeInt, int32_t>(r, v); }
void ReadContent(WireReader& r, SafeLong& v) { ReadMasked<SafeLong, int64_t>(r, v); }
void ReadContent(WireReader& r, SafeFloat& v) { ReadMasked<SafeFloat, float>(r, v); }

void ReadContent(WireReader& r, Engine::DateTime& v) {
    // Unlike the masked types, a date does not merge: whatever v held is replaced.
    DateForm form;
    while (!r.AtEnd()) {
        uint32_t tag = r.ReadTag();
        switch (WireReader::NumberOf(tag)) {
            case 1:
                ExpectWireType(WireReader::TypeOf(tag), WireType::Varint);
                form.Count = r.ReadSignedVarint();
                break;
            case 2:
                ReadScalar(r, WireReader::TypeOf(tag), form.ScaleValue);
                break;
            default:
                r.Skip(tag);
                break;  // the kind (member 3) is not kept
        }
    }
    v = form.ToDateTime();
}

void ExpectWireType(WireType actual, WireType expected) {
    if (actual != expected)
        throw DecodeError(std::string("wire type ") + WireTypeName(actual) + " where " + WireTypeName(expected) +
                          " was expected.");
}

// Puts the place in front of the old message, so repeated calls on the way out of nested records
// give a path that reads from the outermost member inwards.
void RethrowInMember(const std::string& record, uint32_t number, const DecodeError& error) {
    throw DecodeError(record + " member " + std::to_string(number) + ": " + error.what());
}

}  // namespace Geartide::Data::Codec::detail
