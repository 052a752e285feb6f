/*
 * Reads the asset-management settings from JSON and answers questions about tiers. The settings
 * sit in the config instance, whereas the current tier label is held apart from it and changes at
 * run time; SetCurrentTier joins the two by copying a label out of the settings.
 */
#include "AssetManager/AssetManagementConfig.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/Resources.h"

namespace Brannock::AssetManagement {

namespace {
std::string& CurrentTier() {
    static Engine::HostLocal<std::string> label;
    return label.Get();
}

// An absent or null field keeps the value it had, so a null "_useAssetTiering" leaves the default
// false in a new config.
template <class T>
void ReadField(const nlohmann::json& json, const char* key, T& out) {
    if (auto it = json.find(key); it != json.end() && !it->is_null()) it->get_to(out);
}
}  // namespace

AssetManagementConfig& AssetManagementConfig::Instance() {
    return Engine::Resources::Config<AssetManagementConfig>(ResourcePath, "Created new AssetManagementConfig");
}

// Fields are assigned one after another, so an error part-way leaves the earlier ones already
// changed.
void AssetManagementConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the asset-management config must be a JSON object");
    ReadField(json, "_loadInitiallyLabel", _loadInitiallyLabel);
    ReadField(json, "_loadInBackgroundLabels", _loadInBackgroundLabels);
    ReadField(json, "_useAssetTiering", _useAssetTiering);
    ReadField(json, "_assetTierLabels", _assetTierLabels);
    ReadField(json, "_tieredAssetAddresses", _tieredAssetAddresses);
}

const std::string& AssetManagementConfig::CurrentTierLabel() { return CurrentTier(); }

void AssetManagementConfig::SetCurrentTierLabel(std::string label) { CurrentTier() = std::move(label); }

void AssetManagementConfig::SetCurrentTier(int tierIndex) {
    const auto& labels = AssetTierLabels();
    // With two tier labels, 0 and 1 are accepted; -1 and 2 throw, and the current label stays as
    // it was.
    if (tierIndex < 0 || static_cast<std::size_t>(tierIndex) >= labels.size())
        throw std::out_of_range("Index was outside the bounds of the array.");
    SetCurrentTierLabel(labels[static_cast<std::size_t>(tierIndex)].labelString);
}

bool AssetManagementConfig::IsAssetTiered(const std::string& address) {
    const auto& list = Instance()._tieredAssetAddresses;
    return std::find(list.begin(), list.end(), address) != list.end();
}

}  // namespace Brannock::AssetManagement
