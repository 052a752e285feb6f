/*
 * Keeps typed preferences in memory for the running host and stores them as one binary file. The
 * public methods go through Loaded, which reads the file on first use and registers a save for
 * application exit. Reads and changes then work on the map alone, with changes setting the dirty
 * flag, until WriteStore writes the whole map and clears it. Parse and Serialize must agree on the
 * layout byte for byte.
 */
#include "Engine/Storage/PlayerPrefs.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/Run.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/BadFiles.h"

namespace Engine {
namespace {

// File: the magic, then per entry a type byte, the key (u32 length + bytes) and the value
// (int and float: 4 bytes; string: u32 length + bytes), all little-endian.
constexpr std::string_view Magic = "GTPREFS1";
// These numbers are written to the file, so changing one makes existing files unreadable or
// misread.
enum : uint8_t { IntEntry = 1, FloatEntry = 2, StringEntry = 3 };

using Value = std::variant<int32_t, float, std::string>;

struct Store {
    std::filesystem::path path;  // the file of the host the entries were loaded for
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value> entries;
    CancellationTokenRegistration exitRegistration;
};

// The running host's store: a new host starts from its own data folder's file.
Store& TheStore() {
    static HostLocal<Store> store;
    return store.Get();
}

// Lowest byte first whatever the machine's own order: 258 (0x0102) is written as 02 01 00 00.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutText(std::string& out, const std::string& text) {
    PutU32(out, static_cast<uint32_t>(text.size()));
    out.append(text);
}

// A cursor over bytes it does not own, so they must outlive it. Reads call Need before they move,
// which turns a short file into an exception instead of a read past the end.
class Input {
public:
    explicit Input(std::string_view bytes) : _bytes(bytes) {}
    bool AtEnd() const { return _pos == _bytes.size(); }
    uint8_t Byte() {
        Need(1);
        return static_cast<uint8_t>(_bytes[_pos++]);
    }
    uint32_t U32() {
        Need(4);
        uint32_t v = 0;
        // The inner cast to uint8_t matters where char is signed: without it a byte of 0x80 or
        // more would be sign-extended and set the higher bits of the result.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(_bytes[_pos++])) << (8 * i);
        return v;
    }
    std::string Text() {
        uint32_t size = U32();
        Need(size);
        std::string text(_bytes.substr(_pos, size));
        _pos += size;
        return text;
    }
    std::string_view Raw(std::size_t size) {
        Need(size);
        auto v = _bytes.substr(_pos, size);
        _pos += size;
        return v;
    }

private:
    void Need(std::size_t n) const {
        // Compares against what is left instead of adding n to _pos, so a huge length from a
        // damaged file cannot wrap around. The subtraction is sound because _pos never passes the
        // end.
        if (_bytes.size() - _pos < n) throw std::runtime_error("the file is truncated");
    }
    std::string_view _bytes;
    std::size_t _pos = 0;
};

std::map<std::string, Value> Parse(std::string_view bytes) {
    if (bytes.empty()) throw std::runtime_error("the file is empty");
    Input in(bytes);
    if (in.Raw(Magic.size()) != Magic) throw std::runtime_error("the file is not a preference store");
    std::map<std::string, Value> entries;
    while (!in.AtEnd()) {
        uint8_t type = in.Byte();
        std::string key = in.Text();
        // A key that occurs twice in the file ends with the later value, even when the types
        // differ.
        switch (type) {
            case IntEntry:
                entries[key] = static_cast<int32_t>(in.U32());
                break;
            case FloatEntry:
                entries[key] = std::bit_cast<float>(in.U32());
                break;
            case StringEntry:
                entries[key] = in.Text();
                break;
            default:
                // The length of an unknown entry is not known either, so it cannot be skipped and
                // the whole load fails.
                throw std::runtime_error("unknown entry type " + std::to_string(type));
        }
    }
    return entries;
}

// The map iterates in key order, so the same entries give the same bytes whatever order they were
// set in.
std::string Serialize(const std::map<std::string, Value>& entries) {
    std::string out(Magic);
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            out.push_back(static_cast<char>(IntEntry));
            PutText(out, key);
            PutU32(out, static_cast<uint32_t>(*i));
        } else if (const auto* f = std::get_if<float>(&value)) {
            out.push_back(static_cast<char>(FloatEntry));
            PutText(out, key);
            PutU32(out, std::bit_cast<uint32_t>(*f));
        } else {
            out.push_back(static_cast<char>(StringEntry));
            PutText(out, key);
            PutText(out, std::get<std::string>(value));
        }
    }
    return out;
}

// The check comes first so that a held file is not replaced. The flag is cleared last: if either
// call throws, the store stays dirty and the save at exit tries again.
void WriteStore(Store& store) {
    BadFiles::CheckReplaceable(store.path);
    AtomicFile::Write(store.path, Serialize(store.entries));
    store.dirty = false;
}

// The store of the running host, loaded from its data folder on first use.
Store& Loaded() {
    Store& store = TheStore();
    if (store.loaded) return store;

    const auto path = IRun::Require().DataPath() / PlayerPrefs::FileName;
    store.path = path;
    // Set before the load, so a file that fails is not tried again on each access.
    store.loaded = true;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // Parse builds its own map and assigns it only when complete, so a file that breaks off
        // halfway leaves no partial entries.
        BadFiles::LoadOrKeep(
            path, PlayerPrefs::MaxFileSize, [&](std::string_view bytes) { store.entries = Parse(bytes); },
            [&](const std::string& message) {
                Debug::LogWarning("[PlayerPrefs] Could not load " + path.string() + ": " + message +
                                  "; starting with no preferences.");
                store.entries.clear();
            },
            "[PlayerPrefs]");
    }
    // Like the platform's store, what was set during the run is kept when the run ends.
    store.exitRegistration = Tasks::ApplicationExitToken().Register([&store] {
        // Nothing is written when no change is pending. A failure is logged here, as no caller of
        // Save is present to catch it.
        if (store.dirty) {
            try {
                WriteStore(store);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("[PlayerPrefs] Could not save at exit: ") + e.what());
            }
        }
    });
    return store;
}

// T is deduced from the default and must be exactly one of the variant's types. Nothing is
// converted: a key holding the float 2.0, read as an int with default 7, gives 7.
template <class T>
T Get(const std::string& key, const T& defaultValue) {
    Store& store = Loaded();
    auto it = store.entries.find(key);
    if (it == store.entries.end()) return defaultValue;
    if (const auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

// Replaces the old value together with its type, and marks the store dirty even when the value is
// the same.
void Set(const std::string& key, Value value) {
    Store& store = Loaded();
    store.entries[key] = std::move(value);
    store.dirty = true;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().entries.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = Loaded();
    // Deleting a key that is not there leaves the flag alone, so it causes no write at exit.
    if (store.entries.erase(key) > 0) store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    store.entries.clear();
    store.dirty = true;
}

// Writes even when nothing has changed.
void PlayerPrefs::Save() { WriteStore(Loaded()); }

}  // namespace Engine
