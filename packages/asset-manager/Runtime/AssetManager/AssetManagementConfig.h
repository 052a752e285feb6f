#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/ConfigAsset.h"
#include "Engine/RemoteContent/AssetReference.h"

namespace Brannock::AssetManagement {

// The library's config asset, content/Resources/AssetManagement/AssetManagementConfig.json:
//     { "_loadInitiallyLabel": "Core", "_loadInBackgroundLabels": ["Features"],
//       "_useAssetTiering": false, "_assetTierLabels": [], "_tieredAssetAddresses": [] }
// One instance per run, loaded on first use; without the asset a blank one (no labels, no tiers).
class AssetManagementConfig : public Engine::ConfigAsset {
public:
    static constexpr const char* ResourcePath = "AssetManagement/AssetManagementConfig";

    static AssetManagementConfig& Instance();

    // Initial and background loading.
    static const Engine::RemoteContent::AssetLabelReference& LoadInitiallyLabel() {
        return Instance()._loadInitiallyLabel;
    }
    static const std::vector<Engine::RemoteContent::AssetLabelReference>& LoadInBackgroundLabels() {
        return Instance()._loadInBackgroundLabels;
    }
    // Asset tiering.
    static bool UseAssetTiering() { return Instance()._useAssetTiering; }
    static const std::vector<Engine::RemoteContent::AssetLabelReference>& AssetTierLabels() {
        return Instance()._assetTierLabels;
    }

    static const std::string& CurrentTierLabel();
    static void SetCurrentTierLabel(std::string label);
    // The label of the tier at that index; throws std::out_of_range outside the tier labels.
    static void SetCurrentTier(int tierIndex);
    // Exact, case-sensitive match against the tiered addresses.
    static bool IsAssetTiered(const std::string& address);

    void FromJson(const nlohmann::json& json);

private:
    Engine::RemoteContent::AssetLabelReference _loadInitiallyLabel;
    std::vector<Engine::RemoteContent::AssetLabelReference> _loadInBackgroundLabels;
    bool _useAssetTiering = false;
    std::vector<Engine::RemoteContent::AssetLabelReference> _assetTierLabels;
    std::vector<std::string> _tieredAssetAddresses;
};

}  // namespace Brannock::AssetManagement
