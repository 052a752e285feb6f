#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/RemoteContent/AssetReference.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Configs/SkinViewId.h"

namespace Geartide {

// The asset of one character view.
class SkinViewConfig {
public:
    bool IsMale() const { return _isMale; }
    const Engine::RemoteContent::AssetReference& AssetReference() const { return _assetReference; }
    void FromJson(const nlohmann::json& json);

private:
    bool _isMale = false;
    Engine::RemoteContent::AssetReference _assetReference;
};

// A staff view that changes with the staff member's level: one asset per level.
class SkinProgressionConfig {
public:
    bool IsMale() const { return _isMale; }
    const std::vector<Engine::RemoteContent::AssetReference>& References() const { return _references; }
    void FromJson(const nlohmann::json& json);

private:
    bool _isMale = false;
    std::vector<Engine::RemoteContent::AssetReference> _references;
};

// The character views' assets, the level progressions of staff views, and the two animator
// controllers (by their built-in resource paths) that male and female views run.
class SkinsViewConfig : public Configs::LoadableConfig {
public:
    using AssetReference = Engine::RemoteContent::AssetReference;

    void FromJson(const nlohmann::json& json) override;

    const std::string& MaleController() const { return _maleController; }
    const std::string& FemaleController() const { return _femaleController; }

    // Each answers none when the view has no entry.
    const SkinViewConfig* GetViewConfig(SkinViewId viewId) const;
    const AssetReference* GetSkinReference(SkinViewId viewId) const;
    const SkinProgressionConfig* GetProgressionConfig(SkinViewId viewId) const;
    // The progression's reference for the level, clamped into the list; none when the view has no
    // progression. A progression with an empty list throws std::out_of_range.
    const AssetReference* GetSkinReference(SkinViewId viewId, int32_t level) const;

private:
    Brannock::SerializedDictionary<SkinViewId, SkinViewConfig> _viewConfigs;
    Brannock::SerializedDictionary<SkinViewId, SkinProgressionConfig> _skinProgressions;
    std::string _maleController;
    std::string _femaleController;
};

}  // namespace Geartide
