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

std::unordered_map<std::string, std::shared_ptr<void>>& Configs() {
    static HostLocal<std::unordered_map<std::string, std::shared_ptr<void>>> configs;
    return configs.Get();
}

std::unordered_set<std::string>& Failures() {
    static HostLocal<std::unordered_set<std::string>> failures;
    return failures.Get();
}

std::string TextKey(const std::string& path) { return path + "\ntext"; }
}  // namespace

std::filesystem::path Resources::FilePath(const std::string& path) {
    std::filesystem::path file = IRun::Require().ContentPath() / "Resources" / path;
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
        return std::make_shared<TextAsset>(file.stem().string(), ReadWholeFile(file, MaxContentFileBytes));
    } catch (const FileTooLargeError& e) {
        MarkFailed(TextKey(path));
        Debug::LogError(e.Describe("The resource '" + path + "'", "bytes it may be"));
        return nullptr;
    } catch (const std::system_error&) {
        return nullptr;
    }
}

std::shared_ptr<void> Resources::Cached(const std::string& key) {
    auto& cache = Cache();
    auto it = cache.find(key);
    return it == cache.end() ? nullptr : it->second;
}

void Resources::Store(const std::string& key, std::shared_ptr<void> asset) { Cache()[key] = std::move(asset); }

std::shared_ptr<void>& Resources::ConfigSlot(const std::string& key) { return Configs()[key]; }


bool Resources::HasFailed(const std::string& key) { return Failures().contains(key); }

void Resources::MarkFailed(const std::string& key) { Failures().insert(key); }

void Resources::UnloadAll() {
    Cache().clear();
    Failures().clear();
}

}  // namespace Engine
