#pragma once

#include <cstdint>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Services/Service.h"
#include "Scripts/UI/Popup/LevelUp/LevelUpPopup.h"

namespace Geartide::Data {
class PlayerDataManager;
}

namespace Geartide {

// The player's level follows his experience only through the level-up popup: the saved level stays
// where it is until the player takes the popup's rewards. Whenever the experience changes and has
// earned a level above the saved one, one popup opens with the summed rewards and the content of
// every level between the two. Nothing of the level is stored on quit.
class LevelUpService final : public Tools::Service {
public:
    LevelUpService() = default;
    ~LevelUpService() override;

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void OnUnregistered() override;

    // The data service's player manager; null before it started.
    Data::PlayerDataManager* PlayerData() const;
    // The saved level, at least 1.
    int32_t Level() const;
    // The experience has earned a level above the saved one. A level below it (the experience
    // lowered) is never offered: levels once taken stay, so no level's rewards are paid twice.
    bool ShouldShowLevelUp() const;

    // Offers the level earned when it is above the saved one and ends when that popup has closed.
    // A request while a popup of the service's is open or waiting to open joins it: once it has
    // closed, the levels are checked once more, with the level it may have stored.
    Engine::Task<void> RecalculateLevel();
    // Opens the popup of the levels from the saved one up to nextLevel and ends when it has closed.
    Engine::Task<void> ShowLevelUp(int32_t nextLevel, const Configs::LevelsConfig& playerLevelsConfig);

    // The popup's data for the levels above savedLevel up to nextLevel: the entries savedLevel to
    // nextLevel - 1, their currencies summed per currency in first-appearance order, their contents
    // in level order.
    static LevelUpPopupData CollectLevels(int32_t savedLevel, int32_t nextLevel, const Configs::LevelsConfig& config);

private:
    void OnLevelExperienceChanged();
    Engine::Task<void> OfferLevels();

    Engine::ScopedSubscription _experienceChanged;
    Engine::Task<void> _offer;
    bool _offering = false;
    bool _checkAgain = false;
};

}  // namespace Geartide
