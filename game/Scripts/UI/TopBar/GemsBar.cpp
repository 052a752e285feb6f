/*
 * Reads the gem balance from the wallet, or 0 while there is none.
 */
#include "Scripts/UI/TopBar/GemsBar.h"

#include "Scripts/Data/PlayerDataManager.h"

namespace Geartide {

int32_t GemsBar::CurrencyValue() {
    Data::PlayerDataManager* player = Player();
    return player ? player->Gems() : 0;
}

}  // namespace Geartide
