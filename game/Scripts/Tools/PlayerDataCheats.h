#pragma once

#include <cstdint>

#include "Scripts/Currency/Currency.h"
#include "Scripts/Tools/CheatOptions.h"

namespace Geartide::Data {
class PlayerDataManager;
}

namespace Geartide::Tools {

// The wallet's balances, the level and the saved data.
class PlayerDataCheats : public CheatOptions {
public:
    PlayerDataCheats();

    int32_t Bucks();
    void SetBucks(int32_t value);
    int32_t Gems();
    void SetGems(int32_t value);
    int32_t ExperienceTokens();
    void SetExperienceTokens(int32_t value);

    // Experience to just past the next level's requirement (the last level's at the top).
    void UpgradeLevel();
    // Every file and folder of the data folder and every preference.
    void ResetData();
    void ResetDataAndCompleteTutorial();
    void CompleteTutorial();

private:
    Data::PlayerDataManager& Player();
    int32_t Balance(Currency currency);
    void SetBalance(Currency currency, int32_t value);
    static void CompleteEveryTutorial();

    Data::PlayerDataManager* _player = nullptr;
};

}  // namespace Geartide::Tools
