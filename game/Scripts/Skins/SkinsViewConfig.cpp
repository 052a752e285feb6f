/*
 * Loads the view tables and resolves a view, or a view and a level, to an asset reference. Both
 * reference lookups go through the matching config getter and pass its null on. Results point into
 * the loaded tables and share this config's lifetime.
 */
#include "Scripts/Skins/SkinsViewConfig.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide {

using Reading = Configs::ConfigReading;

void SkinViewConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a skin view");
    Reading::Read(json, "_isMale", _isMale);
    Reading::Read(json, "_assetReference", _assetReference);
}

void SkinProgressionConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a skin progression");
    Reading::Read(json, "_isMale", _isMale);
    Reading::Read(json, "_references", _references);
}

void SkinsViewConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the skins view config");
    Reading::Read(json, "_viewConfigs", _viewConfigs);
    Reading::Read(json, "_skinProgressions", _skinProgressions);
    Reading::Read(json, "_maleController", _maleController);
    Reading::Read(json, "_femaleController", _femaleController);
}

const SkinViewConfig* SkinsViewConfig::GetViewConfig(SkinViewId viewId) const {
    return _viewConfigs.ContainsKey(viewId) ? &_viewConfigs.Item(viewId) : nullptr;
}

const SkinsViewConfig::AssetReference* SkinsViewConfig::GetSkinReference(SkinViewId viewId) const {
    const auto* view = GetViewConfig(viewId);
    // Returns the address of the stored member, which works because AssetReference() returns a
    // reference and not a copy.
    return view ? &view->AssetReference() : nullptr;
}

const SkinProgressionConfig* SkinsViewConfig::GetProgressionConfig(SkinViewId viewId) const {
    return _skinProgressions.ContainsKey(viewId) ? &_skinProgressions.Item(viewId) : nullptr;
}

const SkinsViewConfig::AssetReference* SkinsViewConfig::GetSkinReference(SkinViewId viewId, int32_t level) const {
    const auto* progression = GetProgressionConfig(viewId);
    if (!progression) return nullptr;
    const auto& references = progression->References();
    // Must come before the clamp: with no references last would be -1, and std::clamp is undefined
    // when the upper bound is below the lower.
    if (references.empty())
        throw std::out_of_range("[SkinsViewConfig] The progression of view " +
                                std::to_string(static_cast<int32_t>(viewId)) + " has no references.");
    const auto last = static_cast<int32_t>(references.size()) - 1;
    // Levels count from 0. With three references last is 2, so level 1 picks the second, level 7
    // stays on the third and level -1 gives the first.
    return &references[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace Geartide
