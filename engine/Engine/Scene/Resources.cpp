/*
 * Finds, reads and remembers the content files under Resources. The templates in the header go
 * through LoadJson for parsing and use the cache, config slots and failure set kept here, each
 * held per host. A failure is recorded under a key, and look-ups test that key before they read,
 * so a bad file is logged once until UnloadAll.
 */
#include "Engine/Scene/Resources.h"

#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "Engine/Core/FileRead.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Run.h"

namespace Engine {
namespace {
std::unordered_map<std::string, std::shared_ptr<void>>& Cache() {
    static HostLocal<std::unordered_map<std::string, std::shared_ptr<void>>> cache;
    return cache.Get();
}

// A config's path and type; the view form looks one up without a copy of the path.
template <class Path>
struct ConfigKeyOf {
    Path path;
    std::type_index type;
};
using ConfigKey = ConfigKeyOf<std::string>;
using ConfigKeyView = ConfigKeyOf<std::string_view>;

struct ConfigKeyHash {
    using is_transparent = void;
    template <class Path>
    std::size_t operator()(const ConfigKeyOf<Path>& key) const {
        // Hashes the path as a view for both key forms, since a stored key and the view that looks
        // it up must hash alike.
        return std::hash<std::string_view>{}(key.path) ^ (key.type.hash_code() * 31);
    }
};

struct ConfigKeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const ConfigKeyOf<A>& a, const ConfigKeyOf<B>& b) const {
        // The same path read as two types makes two separate entries.
        return a.type == b.type && std::string_view(a.path) == std::string_view(b.path);
    }
};

using ConfigMap = std::unordered_map<ConfigKey, std::shared_ptr<void>, ConfigKeyHash, ConfigKeyEqual>;

ConfigMap& Configs() {
    static HostLocal<ConfigMap> configs;
    return configs.Get();
}

std::unordered_set<std::string>& Failures() {
    static HostLocal<std::unordered_set<std::string>> failures;
    return failures.Get();
}

// The suffix keeps a failed text file apart from a failed config of the same path: "a/b" fails as
// "a/b" for JSON and as "a/b\ntext" for text.
std::string TextKey(const std::string& path) { return path + "\ntext"; }
}  // namespace

std::filesystem::path Resources::FilePath(const std::string& path) {
    std::filesystem::path file = IRun::Require().ContentPath() / "Resources" / path;
    // Any other extension is kept and added to: "menu" becomes "menu.json", "menu.v2" becomes
    // "menu.v2.json", and "menu.json" stays.
    if (file.extension() != ".json") file += ".json";
    return file;
}

bool Resources::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(FilePath(path), ec);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    const auto file = FilePath(path);
    if (HasFailed(path)) return std::nullopt;
    std::error_code ec;
    // A missing file isn't marked as failed, so one that appears later is found by the next call.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    try {
        // The one place config text is parsed.
        return ReadJsonFile(file, "The resource '" + path + "'", MaxContentFileBytes);
    } catch (const std::exception& e) {
        MarkFailed(path);
        Debug::LogError(e.what());
        return std::nullopt;
    }
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    const std::filesystem::path file = IRun::Require().ContentPath() / "Resources" / path;
    if (HasFailed(TextKey(path))) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    try {
        // The asset is named by the stem: "notes/intro.txt" gives "intro".
        return std::make_shared<TextAsset>(file.stem().string(), ReadWholeFile(file, MaxContentFileBytes));
    } catch (const FileTooLargeError& e) {
        MarkFailed(TextKey(path));
        Debug::LogError(e.Describe("The resource '" + path + "'", "bytes it may be"));
        return nullptr;
    } catch (const std::system_error&) {
        // Not marked as failed, so the next call tries the file again.
        return nullptr;
    }
}

std::shared_ptr<void> Resources::Cached(const std::string& key) {
    auto& cache = Cache();
    auto it = cache.find(key);
    return it == cache.end() ? nullptr : it->second;
}

void Resources::Store(const std::string& key, std::shared_ptr<void> asset) { Cache()[key] = std::move(asset); }

std::shared_ptr<void>& Resources::ConfigSlot(std::string_view path, std::type_index type) {
    ConfigMap& configs = Configs();
    if (auto found = configs.find(ConfigKeyView{path, type}); found != configs.end()) return found->second;
    // Adds an empty slot for the caller to fill. The reference stays valid while other configs are
    // added, because unordered_map doesn't move its elements when it rehashes.
    return configs.try_emplace(ConfigKey{std::string(path), type}).first->second;
}


bool Resources::HasFailed(const std::string& key) { return Failures().contains(key); }

void Resources::MarkFailed(const std::string& key) { Failures().insert(key); }

// Kept configs stay; ForgetConfig drops those one at a time. Assets that callers still share live
// on, but a later Load makes a new object.
void Resources::UnloadAll() {
    Cache().clear();
    Failures().clear();
}

}  // namespace Engine
