/*
 * Keeps object trees as checked JSON and builds scene objects from them on demand. The constructor
 * validates a tree once, and each Instantiate hands the stored tree to SceneBuilder. Load shares
 * templates through a cache in which a null entry marks a file that failed to load.
 */
#include "Engine/Scene/Template.h"

#include <filesystem>
#include <unordered_map>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Run.h"
#include "Engine/Scene/SceneBuilder.h"

namespace Engine {
namespace {
std::unordered_map<std::string, std::shared_ptr<Template>>& Cache() {
    static HostLocal<std::unordered_map<std::string, std::shared_ptr<Template>>> cache;
    return cache.Get();
}
}  // namespace

Template::Template(nlohmann::json tree, std::string name) : _tree(std::move(tree)), _name(std::move(name)) {
    // Works on the members because both parameters have been moved from by now.
    SceneBuilder::ValidateTree(_tree, "Template '" + _name + "'");
}

Template Template::FromJson(const nlohmann::json& tree) {
    return Template(tree, tree.is_object() ? tree.value("name", std::string("Template")) : std::string("Template"));
}

std::shared_ptr<Template> Template::Load(const std::string& path) {
    auto& cache = Cache();
    // The key is the path as given, before an extension is added, so "a" and "a.json" read one
    // file but fill two entries.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::filesystem::path file = IRun::Require().ContentPath() / path;
    if (!file.has_extension()) file += ".json";
    std::error_code ec;
    // A missing file is not cached, so a later call looks on disk again.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    try {
        auto t = std::make_shared<Template>(ReadJsonFile(file), path);
        cache.emplace(path, t);
        return t;
    } catch (const std::exception& e) {
        // Kept as failed for the run: a template asked for again is not read and logged again.
        cache.emplace(path, nullptr);
        Debug::LogError("Template '" + path + "' couldn't be loaded from " + file.string() + ": " + e.what());
        return nullptr;
    }
}

// Failed paths are forgotten too, so the next Load tries them again; templates still held by a
// caller live on.
void Template::UnloadAll() { Cache().clear(); }

SceneObject* Template::Instantiate(Transform* parent, bool worldPositionStays) const {
    return SceneBuilder::Instantiate(_tree, "Template '" + _name + "'", parent, worldPositionStays, nullptr, nullptr);
}

SceneObject* Template::Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent) const {
    return SceneBuilder::Instantiate(_tree, "Template '" + _name + "'", parent, false, &position, &rotation);
}

}  // namespace Engine
