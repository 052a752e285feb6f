/*
 * Resolves a key to a location, to text and to or from JSON, testing the address before the
 * reference in both the lookup and the text form. Reading accepts a bare string or an object,
 * while writing produces the object form, so a key read from a string does not come back as one.
 */
#include "AssetManager/AssetKey.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "AssetManager/ResourceLocations.h"

namespace Brannock::AssetManagement {

namespace RC = Engine::RemoteContent;

Engine::Task<RC::ResourceLocationPtr> AssetKey::GetResourceLocation() const {
    if (!_key.empty()) return ResourceLocations::GetAsync(_key);
    if (_assetReference) return ResourceLocations::GetAsync(*_assetReference);
    return Engine::Task<RC::ResourceLocationPtr>::FromResult(nullptr);
}

std::string AssetKey::ToString() const {
    if (!_key.empty()) return _key;
    if (_assetReference) return _assetReference->ToString();
    return {};
}

void from_json(const nlohmann::json& j, AssetKey& key) {
    if (j.is_string()) {
        key = AssetKey(j.get<std::string>());
        return;
    }
    if (!j.is_object()) throw std::runtime_error("an asset key is an object with \"_key\" and \"_assetReference\"");
    // Filled separately and moved over at the end, so a field that fails to convert leaves the
    // caller's key unchanged.
    AssetKey read;
    if (auto it = j.find("_key"); it != j.end() && !it->is_null()) read._key = it->get<std::string>();
    if (auto it = j.find("_assetReference"); it != j.end() && !it->is_null()) {
        auto reference = it->get<RC::AssetReference>();
        // Storing a reference with an empty guid would make IsValid true for a key that names
        // nothing.
        if (!reference.AssetGUID().empty()) read._assetReference = std::move(reference);
    }
    key = std::move(read);
}

void to_json(nlohmann::json& j, const AssetKey& key) {
    j = nlohmann::json::object();
    j["_key"] = key._key;
    if (key._assetReference) {
        j["_assetReference"] = *key._assetReference;
    } else {
        j["_assetReference"] = nullptr;
    }
}

}  // namespace Brannock::AssetManagement
