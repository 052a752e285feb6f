#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "Engine/RemoteContent/ResourceLocator.h"

namespace Engine::RemoteContent {

// The content catalog, content/RemoteContent/Catalog.json:
//
//     { "locatorId": "Geartide",
//       "remoteBaseUrl": "https://cdn.example.com/content",
//       "bundles": [ { "name": "core", "file": "core.bundle", "size": 1234, "remote": false,
//                      "dependencies": [ "shared" ] } ],
//       "assets":  [ { "address": "Core/Location/Location 1", "type": "Template", "bundle": "core",
//                      "id": "Location 1", "guid": "<32 hex digits>", "labels": [ "Core" ] } ] }
//
// Shipped bundles are read from content/RemoteContent/Bundles/<file>; remote ones are fetched
// from <base url>/<file> into the cache folder. "id" defaults to the address; "guid" (the runtime
// key of asset references), "labels" and "dependencies" are optional.
class Catalog {
public:
    static constexpr const char* Folder = "RemoteContent";
    static constexpr const char* FileName = "Catalog.json";
    static constexpr const char* BundlesFolder = "Bundles";

    // Throws std::runtime_error naming the entry that is wrong.
    static std::shared_ptr<const Catalog> FromJson(const nlohmann::json& doc, const std::string& source);
    static std::shared_ptr<const Catalog> Read(const std::filesystem::path& file);

    const std::shared_ptr<ResourceLocator>& Locator() const { return _locator; }
    const std::string& RemoteBaseUrl() const { return _remoteBaseUrl; }
    // Null for an unknown bundle name.
    ResourceLocationPtr FindBundle(const std::string& name) const;

    // A file name a bundle may have: letters, digits, '.', '_' and '-', not starting with '.'.
    static bool IsSafeFileName(const std::string& name);

private:
    std::shared_ptr<ResourceLocator> _locator;
    std::string _remoteBaseUrl;
    std::unordered_map<std::string, ResourceLocationPtr> _bundles;
};

}  // namespace Engine::RemoteContent
