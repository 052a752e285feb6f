// Feeds arbitrary bytes to the save-record decoder as every record shape of the codec's tests.
// A decode either fails with DecodeError or gives a record that writes a canonical form: that form
// must read back and write the very same bytes again.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Scripts/Data/Codec/RecordCodec.h"
#include "Scripts/Data/SettingsData.h"
#include "TestRecords.h"

namespace {

using namespace CodecTestRecords;
using Geartide::Data::Codec::DecodeError;
using Geartide::Data::Codec::DecodeInto;
using Geartide::Data::Codec::Encode;

[[noreturn]] void Fail(const char* shape, const char* what) {
    std::fprintf(stderr, "%s: %s\n", shape, what);
    std::abort();
}

template <class T>
void Check(std::string_view bytes, const char* shape) {
    T first{};
    try {
        DecodeInto(bytes, first);
    } catch (const DecodeError&) {
        return;
    }
    std::string canonical;
    try {
        canonical = Encode(first);
    } catch (const std::exception& e) {
        Fail(shape, e.what());
    }
    T second{};
    try {
        DecodeInto(canonical, second);
    } catch (const std::exception& e) {
        Fail(shape, e.what());
    }
    if (Encode(second) != canonical) Fail(shape, "the canonical form does not read back to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check<Geartide::Data::SettingsData>(bytes, "SettingsData");
    Check<CoreData>(bytes, "CoreData");
    Check<PlayerData>(bytes, "PlayerData");
    Check<Scalars>(bytes, "Scalars");
    Check<Texts>(bytes, "Texts");
    Check<Nesting>(bytes, "Nesting");
    Check<Lists>(bytes, "Lists");
    Check<Maps>(bytes, "Maps");
    Check<Dated>(bytes, "Dated");
    Check<Chain>(bytes, "Chain");
    return 0;
}
