#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::RemoteContent {

// A bundle file: one JSON document that holds assets by id.
//
//     { "bundle": "core", "formatVersion": 1, "assets": { "<id>": <asset data>, ... } }
//
// Template assets are SceneBuilder trees; the other kinds are the JSON their types read.
class Bundle {
public:
    static constexpr int FormatVersion = 1;

    // Throws std::runtime_error saying what is wrong: not JSON, another bundle's name, an unknown
    // format version, no asset table.
    static std::shared_ptr<const Bundle> Parse(std::string_view text, const std::string& expectedName);
    // The bundle in the file, which may be at most maxBytes long (the size its catalog entry
    // declares): a longer one is refused before it is read.
    static std::shared_ptr<const Bundle> Read(const std::filesystem::path& file, const std::string& expectedName,
                                              std::int64_t maxBytes);

    const std::string& Name() const { return _name; }
    // Null when the bundle has no asset of that id.
    const nlohmann::json* Find(const std::string& id) const;
    std::size_t AssetCount() const { return _assets.size(); }

    // The text of a valid bundle holding the assets (used to author bundles and in tests).
    static std::string Write(const std::string& name, const nlohmann::json& assets);

private:
    std::string _name;
    std::map<std::string, nlohmann::json> _assets;
};

}  // namespace Engine::RemoteContent
