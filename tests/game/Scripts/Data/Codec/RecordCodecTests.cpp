/*
 * Pins the codec's byte format from both sides: records are encoded and compared as hex, and
 * hand-written bytes are decoded and checked field by field. The table-driven tests go through
 * With, which builds a default record, lets a lambda change it and encodes it when the case runs,
 * and ExpectCases, which does the comparison. Damaged input has to end in DecodeError and records
 * that cannot be written in EncodeError. One test hands encoded bytes to the protoc command line
 * tool, so that a reader other than this codec judges the wire format too.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "CodecTestSupport.h"
#include "Scripts/Data/SettingsData.h"
#include "TestRecords.h"
#include "support/TempFolder.h"

using namespace CodecTestRecords;
using namespace CodecTestSupport;
using Engine::DateTime;
using Engine::TimeSpan;
using Geartide::Data::SettingsData;
using Geartide::Data::Codec::Decode;
using Geartide::Data::Codec::DecodeError;
using Geartide::Data::Codec::DecodeInto;
using Geartide::Data::Codec::Encode;
using Geartide::Data::Codec::EncodeError;

namespace {

CoreData OneRoom() {
    CoreData core;
    auto room = std::make_unique<RoomData>();
    room->Id = "r1";
    // Stored value 6 with offset 5 reads as 1. Giving both parts fixes the bytes, which the exact
    // hex comparisons depend on.
    room->Level = SafeInt::FromStored(6, 5);
    core.DataList.push_back(std::move(room));
    return core;
}

// ---- the examples the save format is known by ----

TEST(SaveCodecExamples, SettingsRecordWritesAllFourRequiredSwitches) {
    SettingsData on;
    EXPECT_EQ(HexOf(on), "08 01 10 01 18 01 20 01");
    // A switch that is off is still written, as 00. The constructor turns all four on, so a reader
    // that found nothing in the file would bring the switch back as on.
    SettingsData off{false, false, false, false};
    EXPECT_EQ(HexOf(off), "08 00 10 00 18 00 20 00");

    auto read = Decode<SettingsData>(Bytes("08 00 10 00 18 00 20 00"));
    EXPECT_FALSE(read.Sound || read.Music || read.Vibration || read.Notifications);
}

TEST(SaveCodecExamples, MaskedIntegerIsANestedMessageOfValueAndOffset) {
    struct Holder {
        SafeInt Value;
        static constexpr auto SaveMembers() { return Members<Holder>(Member(1, &Holder::Value)); }
    };
    Holder h;
    h.Value = SafeInt::FromStored(105, 100);
    EXPECT_EQ(h.Value.Value(), 5);
    // A key byte is the member number shifted left by three plus the wire type, so 0A is member 1
    // with type 2, a length-delimited field. Its four bytes are 08 69, the stored 105, and 10 64,
    // the offset 100.
    EXPECT_EQ(HexOf(h), "0A 04 08 69 10 64");

    auto read = Decode<Holder>(Bytes("0A 04 08 69 10 64"));
    EXPECT_EQ(read.Value.Value(), 5);
    EXPECT_EQ(read.Value.StoredValue(), 105);
    EXPECT_EQ(read.Value.StoredOffset(), 100);
}

TEST(SaveCodecExamples, StationRecordWithOneRoomIsSeventeenBytes) {
    // The room's message is 0D, or 13, bytes long. B2 06 is the key of field 102: 102 * 8 + 2 =
    // 818, whose low seven bits with the continuation bit give B2 and whose rest gives 06. Its
    // length is 00 because RoomData has no members of its own. The Id takes four bytes and the
    // level six. The closing 12 00 is the visitor count, an empty message as it was never
    // assigned.
    EXPECT_EQ(HexOf(OneRoom()), "0A 0D B2 06 00 0A 02 72 31 12 04 08 06 10 05 12 00");

    auto read = Decode<CoreData>(Bytes("0A 0D B2 06 00 0A 02 72 31 12 04 08 06 10 05 12 00"));
    ASSERT_EQ(read.DataList.size(), 1u);
    // The list holds base pointers, so the cast shows that the field number alone brought back the
    // right class.
    auto* room = dynamic_cast<RoomData*>(read.DataList[0].get());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Id, "r1");
    EXPECT_EQ(room->Level.Value(), 1);
    EXPECT_EQ(read.ServedVisitorsCount.Value(), 0);
}

// ---- the rules, member kind by member kind ----

struct Case {
    const char* name;
    std::function<std::string()> encode;
    const char* hex;
};

void ExpectCases(const std::vector<Case>& cases) {
    // Uses EXPECT and not ASSERT, so a failing case does not hide the ones after it; the name
    // tells them apart in the output.
    for (const auto& c : cases) EXPECT_EQ(Hex(c.encode()), c.hex) << c.name;
}

// Each call of the returned function builds a new T, so no state passes from one case to the next.
// T has to be named by the caller, because it cannot be deduced from a lambda passed for a
// std::function parameter.
template <class T>
std::function<std::string()> With(std::function<void(T&)> setup) {
    return [setup] {
        T record;
        setup(record);
        return Encode(record);
    };
}

TEST(SaveCodecRules, ScalarsAreVarintsOrFixed32AndZeroIsLeftOutUnlessRequired) {
    // Member 16 is the required one, so 80 01 and its value close every expected string. The
    // number 150 becomes 96 01: its low seven bits are 0x16, the continuation bit makes that 96,
    // and 150 >> 7 leaves 1. Negative numbers are widened to 64 bits with their sign before they
    // are written, which is why -1 takes ten bytes even for an int32. There is no zig-zag step
    // here, unlike in the counts of dates.
    ExpectCases({
        {"defaults: only the required member", With<Scalars>([](Scalars&) {}), "80 01 00"},
        {"bool", With<Scalars>([](Scalars& s) { s.B = true; }), "08 01 80 01 00"},
        {"int32 150", With<Scalars>([](Scalars& s) { s.I = 150; }), "10 96 01 80 01 00"},
        {"negative int32 takes ten bytes", With<Scalars>([](Scalars& s) { s.I = -1; }),
         "10 FF FF FF FF FF FF FF FF FF 01 80 01 00"},
        {"int32 minimum", With<Scalars>([](Scalars& s) { s.I = INT32_MIN; }),
         "10 80 80 80 80 F8 FF FF FF FF 01 80 01 00"},
        {"negative int64", With<Scalars>([](Scalars& s) { s.L = -2; }), "18 FE FF FF FF FF FF FF FF FF 01 80 01 00"},
        {"seconds since 1970 are a plain int64", With<Scalars>([](Scalars& s) { s.L = 1767225600; }),
         "18 80 F2 D6 CA 06 80 01 00"},
        {"float is little-endian fixed32", With<Scalars>([](Scalars& s) { s.F = 1.5f; }), "25 00 00 C0 3F 80 01 00"},
        {"negative zero float counts as zero", With<Scalars>([](Scalars& s) { s.F = -0.0f; }), "80 01 00"},
        {"enum by its number", With<Scalars>([](Scalars& s) { s.E = Kind::One; }), "28 01 80 01 00"},
        {"negative enum", With<Scalars>([](Scalars& s) { s.E = Kind::Negative; }),
         "28 FE FF FF FF FF FF FF FF FF 01 80 01 00"},
        {"required non-zero", With<Scalars>([](Scalars& s) { s.R = 3; }), "80 01 03"},
    });
}

TEST(SaveCodecRules, StringsAreWrittenWhenPresentEvenIfEmpty) {
    // A plain std::string has no absent state, so S is written even when empty, as key 0A and
    // length 00. The optional O can tell the two apart: without a value it leaves no trace, and
    // with an empty string it leaves 12 00.
    ExpectCases({
        {"empty string is written", With<Texts>([](Texts&) {}), "0A 00"},
        {"text", With<Texts>([](Texts& t) { t.S = "r1"; }), "0A 02 72 31"},
        {"present empty optional", With<Texts>([](Texts& t) { t.O = ""; }), "0A 00 12 00"},
        {"utf-8 bytes as they are", With<Texts>([](Texts& t) { t.O = "\xC3\xA9"; }), "0A 00 12 02 C3 A9"},
    });
}

TEST(SaveCodecRules, RecordsAndMaskedValuesAreNestedMessages) {
    // The basic pattern 0A 00 22 00 2A 00 32 00 is four empty messages, for N, M, ML and MF, which
    // are held by value. O and P add a field only when they hold a record. Inside a masked value
    // the zero rule still applies: stored 0 with offset 100 writes the offset alone, 10 64. For a
    // stored -1 the length is 0D, made of one key byte, ten value bytes and two for the offset.
    ExpectCases({
        {"values always written, absent records left out", With<Nesting>([](Nesting&) {}), "0A 00 22 00 2A 00 32 00"},
        {"present empty optional record", With<Nesting>([](Nesting& n) { n.O.emplace(); }),
         "0A 00 12 00 22 00 2A 00 32 00"},
        {"present record behind a pointer", With<Nesting>([](Nesting& n) { n.P = std::make_unique<Inner>(Inner{7}); }),
         "0A 00 1A 02 08 07 22 00 2A 00 32 00"},
        {"masked value equal to minus its offset leaves member 1 out",
         With<Nesting>([](Nesting& n) { n.M = SafeInt::FromStored(0, 100); }), "0A 00 22 02 10 64 2A 00 32 00"},
        {"negative stored value is a ten-byte varint",
         With<Nesting>([](Nesting& n) { n.M = SafeInt::FromStored(-1, 1); }),
         "0A 00 22 0D 08 FF FF FF FF FF FF FF FF FF 01 10 01 2A 00 32 00"},
        {"masked long and float", With<Nesting>([](Nesting& n) {
             // The masked float's member 1 has key 0D, not 08, because it is a fixed32. One key
             // byte, four value bytes and two for the offset give the length 07.
             n.ML = SafeLong::FromStored(5, 3);
             n.MF = SafeFloat::FromStored(1.5f, 1);
         }),
         "0A 00 22 00 2A 04 08 05 10 03 32 07 0D 00 00 C0 3F 10 01"},
    });
}

TEST(SaveCodecRules, ListsWriteOneFieldPerElementNeverPacked) {
    // A zero scalar member can be left out, but a zero element cannot: dropping it would shorten
    // the list and move the later elements, so {0, 1, 0} would read back as {1}. Each element
    // repeats the key of its list.
    ExpectCases({
        {"empty lists write nothing", With<Lists>([](Lists&) {}), ""},
        {"zero elements included", With<Lists>([](Lists& l) {
             l.I = {0, 1, 0};
         }),
         "08 00 08 01 08 00"},
        {"masked elements", With<Lists>([](Lists& l) {
             l.M = {SafeInt(), SafeInt::FromStored(6, 5)};
         }),
         "12 00 12 04 08 06 10 05"},
        {"empty strings", With<Lists>([](Lists& l) {
             l.S = {"", "a"};
         }),
         "1A 00 1A 01 61"},
        {"records", With<Lists>([](Lists& l) {
             l.R = {Inner{}, Inner{2}};
         }),
         "22 00 22 02 08 02"},
        {"bools", With<Lists>([](Lists& l) {
             l.B = {false, true};
         }),
         "28 00 28 01"},
    });
}

TEST(SaveCodecRules, MapsWriteEntryMessagesInTheirOrder) {
    // An entry is a message with the key as member 1 and the value as member 2. Entry "b" has nine
    // bytes, three for the key and six for the masked value. Entry "a" has three, since a masked
    // value whose stored part and offset are both zero counts as never assigned and is dropped.
    // What else is left out depends on the key's type: a zero integer key disappears, while enum
    // and date keys are written even at zero.
    ExpectCases({
        {"string keys: empty key and never-assigned value left out",
         With<Maps>([](Maps& m) { m.ByName[""] = SafeInt(); }), "0A 00"},
        {"insertion order kept", With<Maps>([](Maps& m) {
             m.ByName["b"] = SafeInt::FromStored(6, 5);
             m.ByName["a"] = SafeInt::FromStored(0, 0);
         }),
         "0A 09 0A 01 62 12 04 08 06 10 05 0A 03 0A 01 61"},
        {"enum keys: key and value always written", With<Maps>([](Maps& m) { m.ByKind[Kind::Zero] = 0; }),
         "12 04 08 00 10 00"},
        {"integer keys: zero key left out, absent value left out", With<Maps>([](Maps& m) {
             m.ByNumber[0] = nullptr;
             m.ByNumber[5] = std::make_unique<Inner>();
         }),
         "1A 00 1A 04 08 05 12 00"},
        {"date keys always written", With<Maps>([](Maps& m) { m.ByDate[DateTime::UnixEpoch()] = false; }),
         "22 04 0A 00 10 00"},
    });
}

TEST(SaveCodecRules, ResourcesWriteAmountAndCurrencyEvenWhenZero) {
    struct Wallet {
        GameResource Price;
        static constexpr auto SaveMembers() { return Members<Wallet>(Member(1, &Wallet::Price)); }
    };
    Wallet w;
    EXPECT_EQ(HexOf(w), "0A 04 08 00 10 00");
    w.Price = {-3, Currency::Gems};
    // Both members are marked Required, so neither depends on being non-zero. The amount -3 needs
    // a ten-byte varint, which with its key and the two currency bytes makes 0D, or 13.
    EXPECT_EQ(HexOf(w), "0A 0D 08 FD FF FF FF FF FF FF FF FF 01 10 03");
}

TEST(SaveCodecRules, DatesAreCountsInTheCoarsestExactUnit) {
    auto epoch = DateTime::UnixEpochTicks;
    struct DateCase {
        const char* name;
        DateTime value;
        const char* hex;
    };
    // A date is a message with a zig-zag count since 1970-01-01 as member 1 and a scale as member
    // 2, which is left out for whole days. Zig-zag doubles a positive count and maps -1 to 1, so
    // one day before the epoch is 08 01. For example, 25 hours are not whole days, so the count is
    // 25, written as 50 or 0x32, with scale 1. Noon on 2026-01-15 is 491,244 hours, written as
    // 982,488. Scale 15 marks the two limits, with count -1 for the smallest date and 1 for the
    // largest.
    std::vector<DateCase> cases = {
        {"1970-01-01 is empty", DateTime(epoch), "0A 00"},
        {"one day", DateTime(epoch + TimeSpan::TicksPerDay), "0A 02 08 02"},
        {"one day before", DateTime(epoch - TimeSpan::TicksPerDay), "0A 02 08 01"},
        {"hours", DateTime(epoch + 25 * TimeSpan::TicksPerHour), "0A 04 08 32 10 01"},
        {"minutes", DateTime(epoch + TimeSpan::TicksPerMinute), "0A 04 08 02 10 02"},
        {"seconds", DateTime(epoch + 61 * TimeSpan::TicksPerSecond), "0A 04 08 7A 10 03"},
        {"milliseconds", DateTime(epoch + 1500 * TimeSpan::TicksPerMillisecond), "0A 05 08 B8 17 10 04"},
        {"ticks", DateTime(epoch + 1), "0A 04 08 02 10 05"},
        {"smallest date", DateTime::MinValue(), "0A 04 08 01 10 0F"},
        {"largest date", DateTime::MaxValue(), "0A 04 08 02 10 0F"},
        {"local time kept as clock time", DateTime(epoch + TimeSpan::TicksPerDay, Engine::DateTimeKind::Local),
         "0A 02 08 02"},
        {"2026-01-15 12:00", DateTime(2026, 1, 15, 12, 0, 0, 0, Engine::DateTimeKind::Utc), "0A 06 08 D8 FB 3B 10 01"},
    };
    for (const auto& c : cases) {
        Dated d;
        d.When = c.value;
        auto bytes = Encode(d);
        EXPECT_EQ(Hex(bytes), c.hex) << c.name;
        auto read = Decode<Dated>(bytes);
        EXPECT_EQ(read.When.Ticks(), c.value.Ticks()) << c.name;
        // The bytes carry no kind, so local and UTC inputs come back as Unspecified with the same
        // ticks. Callers have to know which clock a date was saved in.
        EXPECT_EQ(read.When.Kind(), Engine::DateTimeKind::Unspecified) << c.name;
    }
}

TEST(SaveCodecRules, SubClassFieldComesFirstWithItsIncludeNumber) {
    CoreData core;
    auto box = std::make_unique<BoxData>();
    box->Id = "b";
    box->AssetIndexes = {SafeInt::FromStored(1, 1)};
    core.DataList.push_back(std::move(box));
    auto assistant = std::make_unique<AssistantData>();
    assistant->AssistantType = AgentType::Admin;
    core.DataList.push_back(std::move(assistant));
    core.DataList.push_back(std::make_unique<RoomData>());
    core.DataList.push_back(std::make_unique<RegistrationTableData>());
    core.IsFreeBucksOfferAttemptUsed = true;
    // Member number 1 occurs twice in the bay: inside field 100 it is the looks, outside it is the
    // Id. The nested message keeps the two number ranges apart. The bay's 0E is 14 bytes: nine for
    // the sub-class field, three for the Id and two for the empty level. The other records have no
    // Id, so only 12 00 follows their sub-class field. The assistant's ViewId is zero and not
    // required, so it is missing too.
    EXPECT_EQ(HexOf(core),
              "0A 0E A2 06 06 0A 04 08 01 10 01 0A 01 62 12 00 "  // bay: its looks, then the base members
              "0A 07 AA 06 02 08 02 12 00 "                       // assistant
              "0A 05 B2 06 00 12 00 "                             // room
              "0A 05 BA 06 00 12 00 "                             // desk
              "12 00 28 01");
}

TEST(SaveCodecRules, ListOfEveryStationKindReadsBackInOrder) {
    CoreData core;
    auto box = std::make_unique<BoxData>();
    box->Id = "bay";
    box->Level = SafeInt(2);
    box->AssetIndexes = {SafeInt(0), SafeInt(5)};
    box->OverallSpentMarkerCurrency = {{10, Currency::Bucks}, {0, Currency::Gems}};
    core.DataList.push_back(std::move(box));
    core.DataList.push_back(std::make_unique<RoomData>());
    core.DataList.push_back(std::make_unique<RegistrationTableData>());
    auto assistant = std::make_unique<AssistantData>();
    assistant->AssistantType = AgentType::Storekeeper;
    assistant->ViewId = SkinViewId::Staff;
    core.DataList.push_back(std::move(assistant));
    core.ServedVisitorsCount = SafeInt(12);
    core.SnacksAmount["m2"] = SafeInt(3);
    core.SnacksAmount["m1"] = SafeInt(0);

    auto read = Decode<CoreData>(Encode(core));
    ASSERT_EQ(read.DataList.size(), 4u);
    auto* readBox = dynamic_cast<BoxData*>(read.DataList[0].get());
    ASSERT_NE(readBox, nullptr);
    EXPECT_EQ(readBox->Id, "bay");
    EXPECT_EQ(readBox->Level.Value(), 2);
    ASSERT_EQ(readBox->AssetIndexes.size(), 2u);
    EXPECT_EQ(readBox->AssetIndexes[1].Value(), 5);
    ASSERT_EQ(readBox->OverallSpentMarkerCurrency.size(), 2u);
    EXPECT_EQ(readBox->OverallSpentMarkerCurrency[1].Currency, Currency::Gems);
    EXPECT_NE(dynamic_cast<RoomData*>(read.DataList[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<RegistrationTableData*>(read.DataList[2].get()), nullptr);
    auto* readAssistant = dynamic_cast<AssistantData*>(read.DataList[3].get());
    ASSERT_NE(readAssistant, nullptr);
    EXPECT_EQ(readAssistant->ViewId, SkinViewId::Staff);
    // An Id that was never set stays absent; it does not come back as an empty string.
    EXPECT_FALSE(readAssistant->Id.has_value());
    EXPECT_EQ(read.ServedVisitorsCount.Value(), 12);
    ASSERT_EQ(read.SnacksAmount.size(), 2u);
    EXPECT_EQ(read.SnacksAmount.at(0).first, "m2");
    EXPECT_EQ(read.SnacksAmount.at(1).second.Value(), 0);
    // Equal bytes show more than the checks above: stored values and offsets came through as they
    // were, and not just the values they stand for.
    EXPECT_EQ(Encode(read), Encode(core));
}

TEST(SaveCodecRules, WrappedMaskedValuesReadBackExactly) {
    // For INT32_MAX a positive offset pushes the stored sum past the int32 range, so it wraps.
    // Reading has to undo that wrap exactly, for which both the stored value and the offset must
    // survive.
    for (int32_t v : {INT32_MAX, INT32_MIN, 0, -1, 7776}) {
        Nesting n;
        n.M = SafeInt(v);
        auto read = Decode<Nesting>(Encode(n));
        EXPECT_EQ(read.M.Value(), v);
        EXPECT_EQ(read.M.StoredOffset(), n.M.StoredOffset());
    }
}

// ---- reading ----

TEST(SaveCodecReading, StartsFromTheConstructorAndMergesWhatTheFileHolds) {
    // Absent members keep the constructor's values.
    auto settings = Decode<SettingsData>(Bytes("10 00"));
    EXPECT_TRUE(settings.Sound);
    EXPECT_FALSE(settings.Music);

    // Elements are appended to what the constructor made; the last scalar wins; entries set by key.
    struct Prefilled {
        std::vector<int32_t> Items{9};
        int32_t Count = 4;
        OrderedMap<std::string, int32_t> Table;
        static constexpr auto SaveMembers() {
            return Members<Prefilled>(Member(1, &Prefilled::Items), Member(2, &Prefilled::Count),
                                      Member(3, &Prefilled::Table));
        }
    };
    // Read from the left, this is item 1, count 5, item 2, count 6, then two entries for key "a"
    // with values 1 and 2. The items of a list need not be adjacent in the data, and the second
    // entry for "a" overwrites the first without adding another.
    auto p = Decode<Prefilled>(Bytes("08 01 10 05 08 02 10 06 1A 05 0A 01 61 10 01 1A 05 0A 01 61 10 02"));
    EXPECT_EQ(p.Items, (std::vector<int32_t>{9, 1, 2}));
    EXPECT_EQ(p.Count, 6);
    ASSERT_EQ(p.Table.size(), 1u);
    EXPECT_EQ(p.Table.at(0).second, 2);

    // A masked value missing member 1 reads as minus its offset; an empty one as 0.
    auto n = Decode<Nesting>(Bytes("22 02 10 64"));
    EXPECT_EQ(n.M.Value(), -100);
    EXPECT_EQ(Decode<Nesting>(Bytes("22 00")).M.Value(), 0);
}

TEST(SaveCodecReading, SkipsMembersTheRecordDoesNotDeclare) {
    // Member 9 as varint, 10 fixed64, 11 length-delimited, 12 a group, 13 fixed32, then Music off.
    auto s =
        Decode<SettingsData>(Bytes("48 05 51 01 02 03 04 05 06 07 08 5A 02 AA BB 63 08 01 64 6D 01 02 03 04 10 00"));
    // Music being off shows that reading went on at the right byte: a wrong length for one of the
    // skipped fields would have swallowed or misread the final 10 00. Group 12 runs from its start
    // key 63 to its end key 64.
    EXPECT_TRUE(s.Sound);
    EXPECT_FALSE(s.Music);
}

TEST(SaveCodecReading, BadDataThrowsDecodeErrorWithItsReason) {
    struct BadCase {
        const char* name;
        std::function<void(std::string_view)> decode;
        const char* hex;
        // A fragment that must occur somewhere in the error text, not the whole text.
        const char* message;
    };
    auto settings = [](std::string_view b) { Decode<SettingsData>(b); };
    auto core = [](std::string_view b) { Decode<CoreData>(b); };
    auto dated = [](std::string_view b) { Decode<Dated>(b); };
    // Errors in nested records name the path from the outside in: the case with A2 06 fails in
    // BoxData member 1, a list of messages that finds a varint, and the text starts at CoreData
    // member 1. In the min/max case the count byte 04 is zig-zag for 2, while only -1 and 1 have a
    // meaning at scale 15. The keys 4F and 4C are both member 9, with wire types 7 and 4.
    std::vector<BadCase> cases = {
        {"truncated varint", settings, "08", "Truncated or malformed varint"},
        {"varint longer than ten bytes", settings, "08 FF FF FF FF FF FF FF FF FF FF 01", "malformed varint"},
        {"wrong wire type", settings, "0A 00", "SettingsData member 1: wire type length-delimited where varint"},
        {"length past the end", core, "0A 05 01", "runs past the end"},
        {"key zero", settings, "00", "Malformed field key"},
        {"member number zero", settings, "02 00", "Invalid member number 0"},
        {"invalid wire type of an unknown member", settings, "4F", "Malformed field 9"},
        {"unmatched end of group", settings, "4C", "Malformed field 9"},
        {"abstract record without its sub-class", core, "0A 02 0A 00",
         "CoreData member 1: The data names no sub-class of the abstract record BaseCoreData"},
        {"bad member inside a sub-class", core, "0A 05 A2 06 02 08 00",
         "CoreData member 1: BaseCoreData member 100: BoxData member 1: wire type"},
        {"unknown date scale", dated, "0A 02 10 07", "Unknown date scale 7"},
        {"date out of range", dated, "0A 09 08 FE FF FF FF FF FF FF 7F", "out of range"},
        {"unknown min/max value", dated, "0A 04 08 04 10 0F", "Unknown min/max date value 2"},
        {"float with a varint", [](std::string_view b) { Decode<Scalars>(b); }, "20 01", "Scalars member 4"},
    };
    for (const auto& c : cases) {
        try {
            c.decode(Bytes(c.hex));
            // Without this line a decode that returns normally would pass unnoticed. An exception
            // of another type is not caught here and fails the test by itself.
            ADD_FAILURE() << c.name << ": decoded without an error";
        } catch (const DecodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(SaveCodecReading, EveryTruncationOfAValidFileDecodesOrThrowsDecodeError) {
    CoreData core = OneRoom();
    core.SnacksAmount["vending"] = SafeInt(40);
    auto bay = std::make_unique<BoxData>();
    bay->AssetIndexes = {SafeInt(1), SafeInt(2)};
    core.DataList.push_back(std::move(bay));
    auto bytes = Encode(core);
    int failures = 0;
    // A cut between two fields can leave data that is still valid, with the missing members at
    // their defaults. So a single cut may go either way, and what is checked is that nothing but
    // DecodeError comes out and that some cuts do fail.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        try {
            Decode<CoreData>(std::string_view(bytes).substr(0, n));
        } catch (const DecodeError&) {
            ++failures;
        }
    }
    EXPECT_GT(failures, 0);
}

TEST(SaveCodecReading, NestingDeeperThanTheLimitIsAnError) {
    std::string bytes;
    // Each pass wraps the bytes so far as member 1 of another Chain, so 150 passes give 150 levels
    // from only a few hundred bytes.
    for (int i = 0; i < 150; ++i) {
        std::string outer = "\x0A";
        // The 0 is a placeholder for lengths from 128 up and is taken off again below, where two
        // varint bytes replace it: 128 becomes 80 01. Two bytes are enough for lengths up to
        // 16,383, far above what 150 levels reach.
        outer.push_back(static_cast<char>(bytes.size() < 128 ? bytes.size() : 0));
        if (bytes.size() >= 128) {
            outer.pop_back();
            outer.push_back(static_cast<char>((bytes.size() & 0x7F) | 0x80));
            outer.push_back(static_cast<char>(bytes.size() >> 7));
        }
        bytes = outer + bytes;
    }
    EXPECT_THROW(Decode<Chain>(bytes), DecodeError);
    // Well within the limit it reads.
    Chain chain;
    chain.Next = std::make_unique<Chain>();
    chain.Next->Next = std::make_unique<Chain>();
    auto read = Decode<Chain>(Encode(chain));
    ASSERT_TRUE(read.Next && read.Next->Next);
    EXPECT_FALSE(read.Next->Next->Next);
}

// ---- writing errors ----

TEST(SaveCodecWriting, AbsentListElementsAndUndeclaredSubClassesAreErrors) {
    CoreData withHole;
    // A null pointer member is simply left out, but leaving out an element would shorten the list
    // without notice, so encoding throws.
    withHole.DataList.push_back(nullptr);
    EXPECT_THROW(Encode(withHole), EncodeError);

    // Fits into the list like any other BaseCoreData, but SaveSubTypes gives it no field number.
    // That can only show at run time, from the object's dynamic type.
    struct Undeclared : BaseCoreData {};
    CoreData withStranger;
    withStranger.DataList.push_back(std::make_unique<Undeclared>());
    try {
        Encode(withStranger);
        ADD_FAILURE() << "an undeclared sub-class was written";
    } catch (const EncodeError& e) {
        EXPECT_NE(std::string(e.what()).find("not a declared sub-class of BaseCoreData"), std::string::npos)
            << e.what();
    }
}

TEST(SaveCodecWriting, LongNestedMessagesGetMultiByteLengths) {
    Lists l;
    l.S = {std::string(200, 'x')};
    auto bytes = Encode(l);
    // 200 is written as C8 01: the low seven bits are 0x48, the continuation bit makes that C8,
    // and 200 >> 7 is 1. One key byte, two for the length and 200 letters make 203.
    EXPECT_EQ(Hex(bytes.substr(0, 3)), "1A C8 01");
    EXPECT_EQ(bytes.size(), 203u);

    CoreData core;
    auto room = std::make_unique<RoomData>();
    // With 300 letters the string and the room message around it both need two-byte lengths, so
    // the outer length has to count the inner length's extra byte.
    room->Id = std::string(300, 'y');
    core.DataList.push_back(std::move(room));
    auto read = Decode<CoreData>(Encode(core));
    ASSERT_EQ(read.DataList.size(), 1u);
    EXPECT_EQ(read.DataList[0]->Id->size(), 300u);
}

// ---- the platform's own reader agrees ----

std::string DecodeRaw(const std::string& bytes) {
    TestSupport::TempFolder dir("decode-raw");
    dir.Write("in.bin", bytes);
    auto in = dir.Path() / "in.bin";
    auto out = dir.Path() / "out.txt";
    // The quotes keep paths with spaces in one piece. The error stream follows the output into
    // out.txt, so a failing run leaves its message in the text returned below.
    std::string command = std::string("\"") + GEARTIDE_PROTOC + "\" --decode_raw < \"" + in.string() + "\" > \"" +
                          out.string() + "\" 2>&1";
    int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    // A failed run gives a text that matches no expected output, so the comparing test fails and
    // shows the reason.
    if (status != 0) return "protoc failed (" + std::to_string(status) + "): " + text.str();
    return text.str();
}

TEST(SaveCodecExamples, ProtocDecodeRawReadsWhatWeWrite) {
    // The raw mode knows no schema and prints bare member numbers. An empty message looks the same
    // as an empty string to it, hence the quotes after 102 and 2.
    EXPECT_EQ(DecodeRaw(Encode(OneRoom())),
              "1 {\n"
              "  102: \"\"\n"
              "  1: \"r1\"\n"
              "  2 {\n"
              "    1: 6\n"
              "    2: 5\n"
              "  }\n"
              "}\n"
              "2: \"\"\n");

    Dated d;
    d.When = DateTime(DateTime::UnixEpochTicks + 25 * TimeSpan::TicksPerHour);
    d.Many = {DateTime::MinValue()};
    EXPECT_EQ(DecodeRaw(Encode(d)),
              "1 {\n"
              "  1: 50\n"
              "  2: 1\n"
              "}\n"
              "2 {\n"
              "  1: 1\n"
              "  2: 15\n"
              "}\n");

    Scalars s;
    s.I = -1;
    s.F = 1.5f;
    // The raw reader takes a varint as unsigned, so the ten bytes of -1 print as 2^64 - 1. The hex
    // number is the bit pattern of 1.5f.
    EXPECT_EQ(DecodeRaw(Encode(s)), "2: 18446744073709551615\n4: 0x3fc00000\n16: 0\n");
}

}  // namespace
