/*
 * Reads the bucks balance from the wallet, or 0 while there is none.
 */
#include "Scripts/UI/TopBar/BucksBar.h"

#include "Scripts/Data/PlayerDataManager.h"

namespace Geartide {

int32_t BucksBar::CurrencyValue() {
    Data::PlayerDataManager* player = Player();
    return player ? player->Bucks() : 0;
}

}  // namespace Geartide
