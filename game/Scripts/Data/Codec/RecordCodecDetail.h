/*
 * Turns each kind of member into protocol-buffers fields and back, choosing the code by the
 * member's type at compile time. Writing goes from WriteContent through the record's table to
 * WriteMember, which comes back to WriteContent for nested records; reading mirrors this with
 * ReadContent, ReadDeclared and ReadMember, one field at a time. The two sides must agree on the
 * form of each type. A sub-class is stored as a field inside its base record's message, so
 * CreateInstance first scans the bytes for the class to make, and ordinary reading then fills the
 * object.
 */
#pragma once

// How the save-file codec writes and reads each kind of member; RecordCodec.h includes it at its end.

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Time/DateTime.h"
#include "SafeValues/SafeFloat.h"
#include "SafeValues/SafeInt.h"
#include "SafeValues/SafeLong.h"
#include "Scripts/Data/Codec/CodecErrors.h"
#include "Scripts/Data/Codec/Members.h"
#include "Scripts/Data/Codec/RecordCodec.h"
#include "Scripts/Data/Codec/WireReader.h"
#include "Scripts/Data/Codec/WireWriter.h"

namespace Geartide::Data::Codec::detail {

using SafeInt = Brannock::SafeValues::SafeInt;
using SafeLong = Brannock::SafeValues::SafeLong;
using SafeFloat = Brannock::SafeValues::SafeFloat;

// Depends on a template parameter, so a static_assert on it fails only when its branch is really
// instantiated for a type.
template <class>
inline constexpr bool AlwaysFalse = false;

template <class T>
struct IsOptionalT : std::false_type {};
template <class T>
struct IsOptionalT<std::optional<T>> : std::true_type {};
template <class T>
struct IsUniquePtrT : std::false_type {};
template <class T>
struct IsUniquePtrT<std::unique_ptr<T>> : std::true_type {};

template <class T>
concept Optional = IsOptionalT<T>::value;
template <class T>
concept UniquePtr = IsUniquePtrT<T>::value;
template <class T>
concept Enum = std::is_enum_v<T>;
// Exactly these types: a double or an unsigned integer member matches no branch of WriteMember and
// stops the build.
template <class T>
concept Scalar = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, float> || Enum<T>;
template <class T>
concept String = std::is_same_v<T, std::string>;
template <class T>
concept OptionalString = Optional<T> && String<typename T::value_type>;
template <class T>
concept Masked = std::is_same_v<T, SafeInt> || std::is_same_v<T, SafeLong> || std::is_same_v<T, SafeFloat>;
template <class T>
concept Date = std::is_same_v<T, Engine::DateTime>;
template <class T>
concept OptionalRecord = Optional<T> && Record<typename T::value_type>;
template <class T>
concept RecordPtr = UniquePtr<T> && Record<typename T::element_type>;
// Covers standard maps and also containers whose entries have Key and Value; EntryKey and
// EntryValue hide the difference.
template <class T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&requires(const T& m) {
    m.begin();
    m.end();
};
// Strings and maps are ruled out by name because they too have a value_type and can be iterated.
// The push_back or insert asked for here is what Append uses.
template <class T>
concept SequenceLike = !String<T> && !MapLike<T> && requires {
    typename T::value_type;
}
&&requires(const T& s) {
    s.begin();
    s.end();
}
&&(
    requires(T& s, typename T::value_type v) { s.push_back(std::move(v)); } ||
    requires(T & s, typename T::value_type v) { s.insert(std::move(v)); });

// A record's member table: its SaveMembers(), else its SaveTable's.
template <class T>
constexpr auto TableOf() {
    if constexpr (requires { T::SaveMembers(); })
        return T::SaveMembers();
    else
        return SaveTable<T>::Members();
}

// Tables a record declares itself (a sub-class without a table of its own inherits its base's
// functions, which must not be taken for its own).
template <class T>
concept OwnMembers = Record<T> && std::is_same_v<typename decltype(TableOf<T>())::Record, T>;
template <class T>
concept OwnSubTypes = requires {
    T::SaveSubTypes();
}
&&std::is_same_v<typename decltype(T::SaveSubTypes())::Base, T>;

// Keys left out of an entry when zero, and keys always written.
template <class K>
concept PlainKey = String<K> || std::is_same_v<K, bool> || std::is_same_v<K, int32_t> || std::is_same_v<K, int64_t>;
template <class K>
concept AlwaysKey = Enum<K> || Date<K>;

// A field's tag is a 32-bit number whose low 3 bits hold the wire type, which leaves 29 bits for
// the member number.
inline constexpr int MaxMemberNumber = (1 << 29) - 1;

// Short class names for messages.
template <class T>
std::string NameOf() {
    return Engine::TypeRegistry::NameOf<T>();
}
template <class T>
std::string NameOf(const T& obj) {
    // For a polymorphic record typeid gives the class of the actual object, so messages name the
    // sub-class and not the declared base.
    return Engine::TypeRegistry::NameOf(std::type_index(typeid(obj)));
}

// ---- table checks, at compile time ----

template <class T>
constexpr auto MemberNumbers() {
    // A type without a table of its own gives an empty array, which passes the checks below.
    if constexpr (OwnMembers<T>) {
        constexpr auto table = TableOf<T>();
        return std::apply([](const auto&... m) { return std::array<int, sizeof...(m)>{m.number...}; }, table.members);
    } else {
        return std::array<int, 0>{};
    }
}

template <class T>
constexpr auto IncludeNumbers() {
    if constexpr (OwnSubTypes<T>) {
        constexpr auto table = T::SaveSubTypes();
        return std::apply([](const auto&... s) { return std::array<int, sizeof...(s)>{s.include...}; }, table.types);
    } else {
        return std::array<int, 0>{};
    }
}

// Starting from 0 also rules out zero and negative numbers, and the strict order rules out
// duplicates: 1, 2, 6 passes, while 1, 3, 3 fails at the second 3.
template <class T>
consteval bool MembersAscending() {
    constexpr auto numbers = MemberNumbers<T>();
    int last = 0;
    for (int n : numbers) {
        if (n <= last || n > MaxMemberNumber) return false;
        last = n;
    }
    return true;
}

// WriteMember looks at the flag for scalars only, so on any other kind it would have no effect.
template <class T>
consteval bool RequiredOnlyOnScalars() {
    if constexpr (OwnMembers<T>) {
        constexpr auto table = TableOf<T>();
        return std::apply(
            [](const auto&... m) { return ((!m.required || Scalar<typename std::decay_t<decltype(m)>::Type>)&&...); },
            table.members);
    } else {
        return true;
    }
}

// Sub-class fields and the record's own members share one message and thus one set of numbers.
// ReadDeclared tries the sub-classes first, so a member with the same number would not be reached.
template <class T>
consteval bool IncludesDistinct() {
    constexpr auto includes = IncludeNumbers<T>();
    constexpr auto members = MemberNumbers<T>();
    for (std::size_t i = 0; i < includes.size(); ++i) {
        if (includes[i] <= 0 || includes[i] > MaxMemberNumber) return false;
        for (std::size_t j = i + 1; j < includes.size(); ++j)
            if (includes[i] == includes[j]) return false;
        for (int m : members)
            if (m == includes[i]) return false;
    }
    return true;
}

// Called from both WriteContent and ReadContent, so a bad table stops the build as soon as its
// record is encoded or decoded anywhere.
template <class T>
constexpr void CheckTables() {
    static_assert(MembersAscending<T>(), "member numbers must be positive, below 2^29 and ascending");
    static_assert(RequiredOnlyOnScalars<T>(), "Required applies to scalar members only");
    static_assert(IncludesDistinct<T>(), "include numbers must be positive, unique and no member's number");
    // The dynamic_cast from base to sub-class needs a polymorphic base, and typeid gives the
    // object's real class only for one.
    if constexpr (OwnSubTypes<T>)
        static_assert(std::is_polymorphic_v<T>, "a record with sub-classes needs a virtual destructor");
}

// ---- writing ----

template <class T>
uint64_t VarintOf(T v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? 1u : 0u;
    } else if constexpr (Enum<T>) {
        using U = std::underlying_type_t<T>;
        // Widened according to the sign of the underlying type: -1 in a signed enum becomes 64 one
        // bits, while 200 in an unsigned 8-bit enum stays 200.
        if constexpr (std::is_signed_v<U>) {
            return static_cast<uint64_t>(static_cast<int64_t>(static_cast<U>(v)));
        } else {
            return static_cast<uint64_t>(static_cast<U>(v));
        }
    } else {
        // Going through int64_t extends the sign, so an int32_t of -1 and an int64_t of -1 give
        // the same bytes.
        return static_cast<uint64_t>(static_cast<int64_t>(v));
    }
}

// Floats are compared by value, so -0.0 counts as zero too.
template <Scalar T>
bool IsZeroScalar(T v) {
    if constexpr (Enum<T>) {
        return static_cast<std::underlying_type_t<T>>(v) == 0;
    } else {
        return v == T{};
    }
}

template <Scalar T>
void WriteScalar(WireWriter& w, uint32_t number, T v) {
    if constexpr (std::is_same_v<T, float>) {
        w.Tag(number, WireType::Fixed32);
        w.Fixed32(std::bit_cast<uint32_t>(v));
    } else {
        w.Tag(number, WireType::Varint);
        w.Varint(VarintOf(v));
    }
}

inline void WriteString(WireWriter& w, uint32_t number, const std::string& v) {
    w.Tag(number, WireType::LengthDelimited);
    w.LengthDelimited(v);
}

// These overloads must be declared ahead of the templates that call them. Argument-dependent
// lookup searches the namespaces of the value's type, not this one, so a later declaration would
// not be found for masked values and dates.
void WriteContent(WireWriter& w, const SafeInt& v);
void WriteContent(WireWriter& w, const SafeLong& v);
void WriteContent(WireWriter& w, const SafeFloat& v);
void WriteContent(WireWriter& w, const Engine::DateTime& v);
template <Record T>
void WriteContent(WireWriter& w, const T& v);

template <class T>
void WriteNested(WireWriter& w, uint32_t number, const T& v) {
    // The mark ties the end to its own beginning; the content has to be written between the two
    // calls, and nested messages inside it must be closed first.
    auto mark = w.BeginNested(number);
    WriteContent(w, v);
    w.EndNested(mark);
}

// An element of a list, a key or a value of a map entry: written whatever its value.
template <class E>
void WriteElement(WireWriter& w, uint32_t number, const E& e) {
    if constexpr (Scalar<E>) {
        WriteScalar(w, number, e);
    } else if constexpr (String<E>) {
        WriteString(w, number, e);
    } else if constexpr (OptionalString<E> || OptionalRecord<E> || RecordPtr<E>) {
        // The wire form has no field for a missing element, and leaving it out would silently
        // shorten the list.
        if (!e) throw EncodeError("An element of member " + std::to_string(number) + " is absent.");
        // Goes round again with the value inside, which then takes the string or the nested
        // branch.
        WriteElement(w, number, *e);
    } else if constexpr (Masked<E> || Date<E> || Record<E>) {
        WriteNested(w, number, e);
    } else {
        static_assert(AlwaysFalse<E>,
                      "a list element or map entry holds a scalar, string, masked value, date or record");
    }
}

// Used only for map entries with plain keys. A record always counts as non-zero, whatever its
// members hold, and so does a present optional or pointer to one.
template <class V>
bool IsZeroValue(const V& v) {
    if constexpr (Scalar<V>) {
        return IsZeroScalar(v);
    } else if constexpr (String<V>) {
        return v.empty();
    } else if constexpr (OptionalString<V>) {
        return !v || v->empty();
    } else if constexpr (Masked<V>) {
        // Looks at the two stored parts, not at the number they stand for; both must be zero.
        return v.StoredValue() == 0 && v.StoredOffset() == 0;
    } else if constexpr (Date<V>) {
        return v.Ticks() == 0;
    } else if constexpr (OptionalRecord<V> || RecordPtr<V>) {
        return !v;
    } else {
        return false;
    }
}

// Unlike IsZeroValue, a present value of zero or an empty string is not absent.
template <class V>
bool IsAbsent(const V& v) {
    if constexpr (Optional<V> || UniquePtr<V>) {
        return !v;
    } else {
        return false;
    }
}

// Entries are either pairs with first and second or structs with Key and Value. Both accessors
// return references into the entry, so the entry must outlive them.
template <class E>
const auto& EntryKey(const E& e) {
    if constexpr (requires { e.first; }) {
        return e.first;
    } else {
        return e.Key;
    }
}

template <class E>
const auto& EntryValue(const E& e) {
    if constexpr (requires { e.second; }) {
        return e.second;
    } else {
        return e.Value;
    }
}

// Writes each entry as a message of its own, so an empty map writes nothing. What is left out must
// be what ReadEntry starts from, a zero key and a zero value.
template <MapLike M>
void WriteMap(WireWriter& w, uint32_t number, const M& map) {
    using K = typename M::key_type;
    static_assert(PlainKey<K> || AlwaysKey<K>, "a saved map is keyed by strings, integers, bools, enums or dates");
    for (const auto& entry : map) {
        const auto& key = EntryKey(entry);
        const auto& value = EntryValue(entry);
        auto mark = w.BeginNested(number);
        if constexpr (PlainKey<K>) {
            // For a plain key both halves may be missing: the entry 0 to 5 writes field 2 only,
            // and 0 to 0 gives an empty message that still reads back as an entry.
            if (!IsZeroValue(key)) WriteElement(w, 1, key);
            if (!IsZeroValue(value)) WriteElement(w, 2, value);
        } else {
            WriteElement(w, 1, key);
            // Tested first because WriteElement throws on an absent value; without field 2 the
            // value reads back as null or empty.
            if (!IsAbsent(value)) WriteElement(w, 2, value);
        }
        w.EndNested(mark);
    }
}

template <class T>
void WriteMember(WireWriter& w, uint32_t number, const T& v, bool required) {
    if constexpr (Scalar<T>) {
        // A zero that is left out does not touch the member on reading, so the constructor's
        // default stays. A bool that defaults to true and is saved as false would come back true;
        // Required makes the zero reach the file.
        if (required || !IsZeroScalar(v)) WriteScalar(w, number, v);
    } else if constexpr (String<T>) {
        // Written even when empty, so an empty string replaces a non-empty default on reading.
        WriteString(w, number, v);
    } else if constexpr (OptionalString<T>) {
        if (v) WriteString(w, number, *v);
    } else if constexpr (Masked<T> || Date<T> || Record<T>) {
        WriteNested(w, number, v);
    } else if constexpr (OptionalRecord<T> || RecordPtr<T>) {
        // A present record whose members are all left out still writes an empty message, which
        // keeps it apart from an absent one.
        if (v) WriteNested(w, number, *v);
    } else if constexpr (MapLike<T>) {
        WriteMap(w, number, v);
    } else if constexpr (SequenceLike<T>) {
        // An empty list leaves no trace in the bytes, so reading cannot tell it from a missing
        // member.
        for (const auto& e : v) WriteElement(w, number, e);
    } else {
        static_assert(AlwaysFalse<T>, "this member type cannot be saved");
    }
}

// Returns whether the object is an S or derives from it. The fold in WriteContent stops at the
// first match, so table order decides if an object fits several entries. WriteContent on the S
// then handles any further level of sub-classes.
template <Record T, class S>
bool WriteSubType(WireWriter& w, const T& obj, const SubTypeInfo<S>& sub) {
    static_assert(std::is_base_of_v<T, S>, "a declared sub-class derives from its base record");
    const auto* derived = dynamic_cast<const S*>(&obj);
    if (!derived) return false;
    auto mark = w.BeginNested(static_cast<uint32_t>(sub.include));
    WriteContent(w, *derived);
    w.EndNested(mark);
    return true;
}

// Writes the sub-class field first and the record's own members after it. With member 1 in the
// base and a sub-class included as 10, the message holds field 10 with the members the sub-class
// declares, then field 1. The base members are thus written once, at the base's level.
template <Record T>
void WriteContent(WireWriter& w, const T& obj) {
    CheckTables<T>();
    if constexpr (OwnSubTypes<T>) {
        constexpr auto table = T::SaveSubTypes();
        bool written = std::apply([&](const auto&... s) { return (WriteSubType(w, obj, s) || ...); }, table.types);
        // An object of exactly the base class is fine without a sub-class field. For any other
        // class the members it adds would be lost without notice, so it throws.
        if (!written && typeid(obj) != typeid(T))
            throw EncodeError("The class " + NameOf(obj) + " is not a declared sub-class of " + NameOf<T>() + ".");
    }
    if constexpr (OwnMembers<T>) {
        constexpr auto table = TableOf<T>();
        std::apply(
            [&](const auto&... m) {
                (WriteMember(w, static_cast<uint32_t>(m.number), obj.*(m.pointer), m.required), ...);
            },
            table.members);
    }
}

// ---- reading ----

void ExpectWireType(WireType actual, WireType expected);

// Replaces the value; a wire type other than the one WriteScalar uses for this type is refused and
// not converted.
template <Scalar T>
void ReadScalar(WireReader& r, WireType type, T& out) {
    if constexpr (std::is_same_v<T, float>) {
        ExpectWireType(type, WireType::Fixed32);
        out = std::bit_cast<float>(r.ReadFixed32());
    } else {
        ExpectWireType(type, WireType::Varint);
        uint64_t v = r.ReadVarint();
        if constexpr (std::is_same_v<T, bool>) {
            out = v != 0;
        } else if constexpr (Enum<T>) {
            // The varint is narrowed to the underlying type without a check against the named
            // values, so an enum can come out with a value that has no name.
            out = static_cast<T>(static_cast<std::underlying_type_t<T>>(v));
        } else {
            // Keeps the low bits: the 64 one bits written for an int32_t of -1 become -1 again.
            out = static_cast<T>(v);
        }
    }
}

void ReadContent(WireReader& r, SafeInt& v);
void ReadContent(WireReader& r, SafeLong& v);
void ReadContent(WireReader& r, SafeFloat& v);
void ReadContent(WireReader& r, Engine::DateTime& v);
template <Record T>
void ReadContent(WireReader& r, T& obj);

// Declared ahead because it and CreateInstance call each other, one level of sub-classes per
// round.
template <Record T, class S>
bool TryCreate(WireReader& r, uint32_t tag, const SubTypeInfo<S>& sub, std::unique_ptr<T>& made);

// The object a nested message describes: the sub-class its sub-class field names, else T itself.
template <Record T>
std::unique_ptr<T> CreateInstance(std::span<const uint8_t> bytes, int depth) {
    if constexpr (OwnSubTypes<T>) {
        constexpr auto table = T::SaveSubTypes();
        // A separate reader over the same bytes: this pass only looks for the class, and the
        // caller reads the bytes again from the start to fill the object.
        WireReader r(bytes, depth);
        while (!r.AtEnd()) {
            uint32_t tag = r.ReadTag();
            std::unique_ptr<T> made;
            // The sub-class field may stand anywhere in the message; fields before it are skipped
            // here, and the first one found decides the class.
            if (std::apply([&](const auto&... s) { return (TryCreate(r, tag, s, made) || ...); }, table.types))
                return made;
            r.Skip(tag);
        }
    }
    // Without a sub-class field the object is a T, which cannot be made when T is abstract.
    if constexpr (std::is_abstract_v<T>) {
        throw DecodeError("The data names no sub-class of the abstract record " + NameOf<T>() + ".");
    } else {
        return std::make_unique<T>();
    }
}

template <Record T, class S>
bool TryCreate(WireReader& r, uint32_t tag, const SubTypeInfo<S>& sub, std::unique_ptr<T>& made) {
    if (WireReader::NumberOf(tag) != static_cast<uint32_t>(sub.include)) return false;
    ExpectWireType(WireReader::TypeOf(tag), WireType::LengthDelimited);
    // The sub-class's own bytes may name a class further down, so the search goes on inside them.
    // The result is held as the base pointer, hence the need for a virtual destructor.
    made = CreateInstance<S>(r.ReadLengthDelimited(), r.Depth() + 1);
    return true;
}

// Lists grow at the end and sets insert; an element that a std::set already holds is dropped.
template <class S, class E>
void Append(S& sequence, E&& element) {
    if constexpr (requires { sequence.push_back(std::forward<E>(element)); }) {
        sequence.push_back(std::forward<E>(element));
    } else {
        sequence.insert(std::forward<E>(element));
    }
}

// An entry whose key is already in the map replaces the old value, so of two entries with the same
// key the later one wins.
template <class M, class K, class V>
void SetEntry(M& map, K&& key, V&& value) {
    if constexpr (requires { map.insert_or_assign(std::forward<K>(key), std::forward<V>(value)); }) {
        map.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    } else {
        map[std::forward<K>(key)] = std::forward<V>(value);
    }
}

// Declared ahead because ReadEntry needs it for keys and values, while ReadMember itself calls
// ReadEntry for maps.
template <class T>
void ReadMember(WireReader& r, WireType type, T& v);

template <MapLike M>
void ReadEntry(WireReader& r, M& map) {
    using K = typename M::key_type;
    static_assert(PlainKey<K> || AlwaysKey<K>, "a saved map is keyed by strings, integers, bools, enums or dates");
    // Key and value begin at their zero forms, which stand for the fields WriteMap leaves out. The
    // value is always built anew, so a record under an existing key is replaced and not merged.
    K key{};
    typename M::mapped_type value{};
    while (!r.AtEnd()) {
        uint32_t tag = r.ReadTag();
        switch (WireReader::NumberOf(tag)) {
            case 1:
                ReadMember(r, WireReader::TypeOf(tag), key);
                break;
            case 2:
                ReadMember(r, WireReader::TypeOf(tag), value);
                break;
            default:
                r.Skip(tag);
                break;
        }
    }
    SetEntry(map, std::move(key), std::move(value));
}

// Handles one occurrence of a field. If the field appears again, a scalar or string is replaced, a
// nested record is merged, and a list or map gets one more element or entry.
template <class T>
void ReadMember(WireReader& r, WireType type, T& v) {
    if constexpr (Scalar<T>) {
        ReadScalar(r, type, v);
    } else if constexpr (String<T> || OptionalString<T>) {
        ExpectWireType(type, WireType::LengthDelimited);
        v = r.ReadString();
    } else if constexpr (Masked<T> || Date<T> || Record<T>) {
        ExpectWireType(type, WireType::LengthDelimited);
        // The nested reader sees only this message's bytes, so its AtEnd marks the end of the
        // record. The depth grows by one with each level.
        WireReader nested(r.ReadLengthDelimited(), r.Depth() + 1);
        ReadContent(nested, v);
    } else if constexpr (OptionalRecord<T>) {
        ExpectWireType(type, WireType::LengthDelimited);
        WireReader nested(r.ReadLengthDelimited(), r.Depth() + 1);
        // Only an absent record is made; one already there keeps the members the bytes do not
        // mention.
        if (!v) v.emplace();
        ReadContent(nested, *v);
    } else if constexpr (RecordPtr<T>) {
        ExpectWireType(type, WireType::LengthDelimited);
        auto bytes = r.ReadLengthDelimited();
        // The class is picked from the bytes only when the pointer is null. An existing object
        // keeps its class, and ReadSubType throws if the bytes name a sub-class it does not belong
        // to.
        if (!v) v = CreateInstance<typename T::element_type>(bytes, r.Depth() + 1);
        WireReader nested(bytes, r.Depth() + 1);
        ReadContent(nested, *v);
    } else if constexpr (MapLike<T>) {
        ExpectWireType(type, WireType::LengthDelimited);
        WireReader nested(r.ReadLengthDelimited(), r.Depth() + 1);
        ReadEntry(nested, v);
    } else if constexpr (SequenceLike<T>) {
        using E = typename T::value_type;
        // A list is just its field repeated, so nothing in the bytes would show where an inner
        // list ends.
        static_assert(!SequenceLike<E> && !MapLike<E>, "a saved list cannot hold lists or maps");
        // A fresh element each time, so nothing carries over from the one before.
        E element{};
        ReadMember(r, type, element);
        Append(v, std::move(element));
    } else {
        static_assert(AlwaysFalse<T>, "this member type cannot be saved");
    }
}

// Must not return: the catch block in ReadDeclared ends with this call and has no result to give.
[[noreturn]] void RethrowInMember(const std::string& record, uint32_t number, const DecodeError& error);

// Reads the sub-class's part into the same object, seen as an S. The base's members stand outside
// this field and are read by the caller's loop.
template <Record T, class S>
bool ReadSubType(WireReader& r, T& obj, uint32_t number, WireType type, const SubTypeInfo<S>& sub) {
    if (number != static_cast<uint32_t>(sub.include)) return false;
    ExpectWireType(type, WireType::LengthDelimited);
    auto* derived = dynamic_cast<S*>(&obj);
    if (!derived) throw DecodeError("the data holds a " + NameOf<S>() + " where a " + NameOf(obj) + " was made.");
    WireReader nested(r.ReadLengthDelimited(), r.Depth() + 1);
    ReadContent(nested, *derived);
    return true;
}

// Returns true when the number is declared and its field has been read, and false when nothing was
// read, which leaves the field for the caller to skip.
template <Record T>
bool ReadDeclared(WireReader& r, T& obj, uint32_t number, WireType type) {
    try {
        if constexpr (OwnSubTypes<T>) {
            constexpr auto table = T::SaveSubTypes();
            if (std::apply([&](const auto&... s) { return (ReadSubType(r, obj, number, type, s) || ...); },
                           table.types))
                return true;
        }
        if constexpr (OwnMembers<T>) {
            constexpr auto table = TableOf<T>();
            return std::apply(
                [&](const auto&... m) {
                    // The fold tries the members in order and stops at the match: for number 3 in
                    // a table of 1, 2, 3 the first two give false, then the third is read and the
                    // comma expression gives true.
                    return ((static_cast<uint32_t>(m.number) == number ? (ReadMember(r, type, obj.*(m.pointer)), true)
                                                                       : false) ||
                            ...);
                },
                table.members);
        }
        return false;
    } catch (const DecodeError& e) {
        RethrowInMember(NameOf<T>(), number, e);
    }
}

template <Record T>
void ReadContent(WireReader& r, T& obj) {
    CheckTables<T>();
    while (!r.AtEnd()) {
        uint32_t tag = r.ReadTag();
        // Fields with unknown numbers are passed over, so data with extra members still loads. The
        // record does not keep them, and encoding it again leaves them out.
        if (!ReadDeclared(r, obj, WireReader::NumberOf(tag), WireReader::TypeOf(tag))) r.Skip(tag);
    }
}

}  // namespace Geartide::Data::Codec::detail
