#pragma once

#include <string>

#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Skins/Data/SkinData.h"

namespace Geartide {

// The saved current skin and owned skins; one of the core data managers.
class SkinDataManager : public Data::DataManagers::BaseDataManager<SkinDataManager, SkinData> {
public:
    // Empty until a skin is saved.
    std::string SkinId() { return Data().SkinType.value_or(""); }
    // Saves, also when the id is the one saved.
    void SetSkin(const std::string& skinId);
    bool IsSkinUnlocked(const std::string& skinId) { return Data().UnlockedSkins.Contains(skinId); }
    // Saves only a skin that was not owned.
    void UnlockSkin(const std::string& skinId);
};

}  // namespace Geartide
