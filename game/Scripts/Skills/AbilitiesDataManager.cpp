/*
 * Raises the count and saves it before the event, so handlers read the new number.
 */
#include "Scripts/Skills/AbilitiesDataManager.h"

namespace Geartide::Skills {

void AbilitiesDataManager::OnAbilityBought() {
    ++Data().BoughtAmount;
    Save();
    AbilityUpgraded.Raise();
}

}  // namespace Geartide::Skills
