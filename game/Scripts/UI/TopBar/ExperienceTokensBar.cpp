/*
 * Reads the experience-token balance from the wallet, or 0 while there is none.
 */
#include "Scripts/UI/TopBar/ExperienceTokensBar.h"

#include "Scripts/Data/PlayerDataManager.h"

namespace Geartide {

int32_t ExperienceTokensBar::CurrencyValue() {
    Data::PlayerDataManager* player = Player();
    return player ? player->ExperienceTokens() : 0;
}

}  // namespace Geartide
