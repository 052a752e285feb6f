/*
 * Changes the saved skin state in memory first, then calls Save to store it.
 */
#include "Scripts/Skins/Data/SkinDataManager.h"

namespace Geartide {

void SkinDataManager::SetSkin(const std::string& skinId) {
    Data().SkinType = skinId;
    Save();
}

void SkinDataManager::UnlockSkin(const std::string& skinId) {
    // Add reports whether the id was new, so unlocking an owned skin again writes nothing.
    if (Data().UnlockedSkins.Add(skinId)) Save();
}

}  // namespace Geartide
