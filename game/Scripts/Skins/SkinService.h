#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Skins/SkinConfig.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "Scripts/Skins/SkinsViewConfig.h"
#include "Scripts/Triggers/TriggerEventParams.h"

namespace Geartide {

class DataService;
class SkinDataManager;

// The player character's skin. Its start loads the skin configs, makes the skins granted by unlock
// conditions owned, preloads the enabled skins' views and wears the saved skin (or the default
// one); afterwards it switches skins on request and raises SkinChanged. Starts after the configs,
// data, load and triggers services.
class SkinService : public Tools::Service {
public:
    using AssetReference = Engine::RemoteContent::AssetReference;

    Engine::Event<> SkinChanged;

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Empty until the start has set the first skin.
    const std::string& SkinId() const { return _skinId; }
    bool IsMale() const { return _isMale; }
    // The player skins that are offered, in the skins config's order.
    const std::vector<const Geartide::SkinConfig*>& EnabledSkins() const { return _enabledSkins; }
    // The current skin's config; none before the start.
    const Geartide::SkinConfig* SkinConfig() const { return _skinConfig; }

    // Wears the skin and raises SkinChanged; the one worn already changes nothing. Neither owning
    // nor being enabled is checked. A skin without a config or view entry throws
    // std::invalid_argument and changes nothing.
    void SetSkin(const std::string& skinId);
    // Makes the skin owned; saved only when it is new.
    void UnlockSkin(const std::string& skinId);
    bool IsSkinUnlocked(const std::string& skinId) const;

    // The built-in resource path of the animator controller for the current or a given gender.
    const std::string& GetAnimatorController() const { return GetAnimatorController(_isMale); }
    const std::string& GetAnimatorController(bool isMale) const;
    const AssetReference* GetCurrentSkinReference() const;
    // Each answers none when the view has no entry.
    const AssetReference* GetSkinReference(SkinViewId viewId) const;
    const SkinViewConfig* GetViewConfig(SkinViewId viewId) const;
    // The skin's unlock conditions; a skin without an entry throws KeyNotFoundException.
    const std::vector<Triggers::TriggerEventParams>& GetTriggerConfig(const std::string& skinId) const;
    // Whether any of the skin's conditions names an event type; a skin without an entry throws
    // KeyNotFoundException.
    bool HaveTrigger(const std::string& skinId) const;

private:
    Engine::Task<void> Preload();

    std::string _skinId;
    bool _isMale = false;
    std::vector<const Geartide::SkinConfig*> _enabledSkins;
    const Geartide::SkinConfig* _skinConfig = nullptr;
    const SkinViewConfig* _skinViewConfig = nullptr;
    std::shared_ptr<SkinsConfig> _skinsConfig;
    std::shared_ptr<SkinsViewConfig> _skinsViewConfig;
    DataService* _dataService = nullptr;
    SkinDataManager* _skinData = nullptr;
};

}  // namespace Geartide
