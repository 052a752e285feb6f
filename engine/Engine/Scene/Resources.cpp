#include "Engine/Scene/Resources.h"

#include <system_error>
#include <unordered_map>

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
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    try {
        // The one place config text is parsed.
        return ReadJsonFile(file, "The resource '" + path + "'");
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        return std::nullopt;
    }
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    const std::filesystem::path file = IRun::Require().ContentPath() / "Resources" / path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    try {
        return std::make_shared<TextAsset>(file.stem().string(), ReadWholeFile(file));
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

void Resources::UnloadAll() { Cache().clear(); }

}  // namespace Engine
