#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/RemoteContent/ResourceLocation.h"

namespace Engine::RemoteContent {

// How the answers of several keys combine.
enum class MergeMode {
    None = 0,          // the first key's locations only
    Union = 1,         // every location of any key, each once, in first-seen order
    Intersection = 2,  // the locations every key has, in the first key's order
};

// The catalog's index: an asset's address, its guid and each of its labels lead to its location.
class ResourceLocator {
public:
    explicit ResourceLocator(std::string locatorId) : _locatorId(std::move(locatorId)) {}

    const std::string& LocatorId() const { return _locatorId; }

    // Indexes the location under its address, guid and labels.
    void Add(const ResourceLocationPtr& location);

    // The locations of the key in catalog order, only those of the kind when one is given; false
    // when there are none.
    bool Locate(const std::string& key, std::optional<AssetKind> kind, std::vector<ResourceLocationPtr>& out) const;
    std::vector<ResourceLocationPtr> Locate(const std::vector<std::string>& keys, MergeMode mode,
                                            std::optional<AssetKind> kind) const;

    // Every key the locator knows, in the order they were first added.
    const std::vector<std::string>& Keys() const { return _keys; }
    const std::vector<ResourceLocationPtr>& AllLocations() const { return _all; }

private:
    void Index(const std::string& key, const ResourceLocationPtr& location);

    std::string _locatorId;
    std::unordered_map<std::string, std::vector<ResourceLocationPtr>> _byKey;
    std::vector<std::string> _keys;
    std::vector<ResourceLocationPtr> _all;
};

}  // namespace Engine::RemoteContent
