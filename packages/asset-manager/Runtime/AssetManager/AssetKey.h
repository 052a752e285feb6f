#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Async/Task.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/RemoteContent/ResourceLocation.h"

namespace Brannock::AssetManagement {

// The serialisable name of remote content: an address text or an asset reference. In JSON:
//     { "_key": "Core/Location/Location 1", "_assetReference": null }
// A key read from data may hold both; the address then wins.
class AssetKey {
public:
    AssetKey() = default;
    AssetKey(std::string key) : _key(std::move(key)) {}  // NOLINT: implicit by design
    AssetKey(const char* key) : _key(key ? key : "") {}  // NOLINT
    AssetKey(Engine::RemoteContent::AssetReference reference) : _assetReference(std::move(reference)) {}  // NOLINT

    static AssetKey From(std::string key) { return AssetKey(std::move(key)); }
    static AssetKey From(Engine::RemoteContent::AssetReference reference) { return AssetKey(std::move(reference)); }

    const std::string& Key() const { return _key; }
    const std::optional<Engine::RemoteContent::AssetReference>& AssetReference() const { return _assetReference; }

    bool IsValid() const { return !_key.empty() || _assetReference.has_value(); }
    // The address's location, else the reference's, else nothing at once.
    Engine::Task<Engine::RemoteContent::ResourceLocationPtr> GetResourceLocation() const;

    std::string ToString() const;

private:
    friend void from_json(const nlohmann::json& j, AssetKey& key);
    friend void to_json(nlohmann::json& j, const AssetKey& key);

    std::string _key;
    std::optional<Engine::RemoteContent::AssetReference> _assetReference;
};

// "_assetReference" null, absent or with an empty guid reads as no reference.
void from_json(const nlohmann::json& j, AssetKey& key);
void to_json(nlohmann::json& j, const AssetKey& key);

}  // namespace Brannock::AssetManagement
