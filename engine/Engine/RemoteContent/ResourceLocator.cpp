/*
 * Keeps a map from each key to the locations filed under it and answers queries from that map. Add
 * files a location under several keys through Index, and the single-key Locate reads one list and
 * filters it by kind. The multi-key Locate is built on the single-key one and combines its answers
 * by pointer identity.
 */
#include "Engine/RemoteContent/ResourceLocator.h"

#include <algorithm>
#include <unordered_set>

namespace Engine::RemoteContent {

void ResourceLocator::Add(const ResourceLocationPtr& location) {
    _all.push_back(location);
    Index(location->PrimaryKey(), location);
    if (!location->Guid().empty()) Index(location->Guid(), location);
    for (const auto& label : location->Labels()) Index(label, location);
}

void ResourceLocator::Index(const std::string& key, const ResourceLocationPtr& location) {
    auto [it, added] = _byKey.try_emplace(key);
    if (added) _keys.push_back(key);
    auto& list = it->second;
    // A label that equals the location's own address would otherwise list the location twice under
    // that key.
    if (std::find(list.begin(), list.end(), location) == list.end()) list.push_back(location);
}

bool ResourceLocator::Locate(const std::string& key, std::optional<AssetKind> kind,
                             std::vector<ResourceLocationPtr>& out) const {
    // Cleared even when the key is unknown, so callers can reuse one vector across calls, as the
    // multi-key Locate does with found.
    out.clear();
    auto it = _byKey.find(key);
    if (it == _byKey.end()) return false;
    for (const auto& location : it->second)
        if (!kind || location->ResourceType() == *kind) out.push_back(location);
    return !out.empty();
}

std::vector<ResourceLocationPtr> ResourceLocator::Locate(const std::vector<std::string>& keys, MergeMode mode,
                                                         std::optional<AssetKind> kind) const {
    std::vector<ResourceLocationPtr> result;
    if (keys.empty()) return result;
    std::vector<ResourceLocationPtr> found;
    if (mode == MergeMode::None) {
        Locate(keys.front(), kind, result);
        return result;
    }
    if (mode == MergeMode::Union) {
        std::unordered_set<const ResourceLocation*> seen;
        for (const auto& key : keys) {
            Locate(key, kind, found);
            for (const auto& location : found)
                if (seen.insert(location.get()).second) result.push_back(location);
        }
        return result;
    }
    Locate(keys.front(), kind, result);
    // Stops as soon as nothing is left, since further keys can only remove. With first-key
    // locations A, B, C and a second key giving C, A, the result is A, C.
    for (std::size_t i = 1; i < keys.size() && !result.empty(); ++i) {
        Locate(keys[i], kind, found);
        std::unordered_set<const ResourceLocation*> other;
        for (const auto& location : found) other.insert(location.get());
        std::erase_if(result, [&](const ResourceLocationPtr& l) { return !other.count(l.get()); });
    }
    return result;
}

}  // namespace Engine::RemoteContent
