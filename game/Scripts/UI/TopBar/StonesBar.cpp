/*
 * Feeds the bar the player's stones balance, or 0 while there is no player data.
 */
#include "Scripts/UI/TopBar/StonesBar.h"

#include "Scripts/Data/PlayerDataManager.h"

namespace Geartide {

int32_t StonesBar::CurrencyValue() {
    Data::PlayerDataManager* player = Player();
    return player ? player->Stones() : 0;
}

}  // namespace Geartide
