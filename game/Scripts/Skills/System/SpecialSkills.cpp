/*
 * Gives each special skill its effect: every specialization passes its model's value to one method
 * of the character.
 */
#include "Scripts/Skills/System/SpecialSkills.h"

#include "Scripts/Core/Character/MainCharacterController.h"

namespace Geartide::Skills {

template <>
void IncreaseAmountTransferedProductsSkillController::ApplyEffect(MainCharacterController& character) {
    // The configured amount itself, not a fraction.
    character.IncreaseTransferedProductsAmount(SkillModel().Value);
}

// From here on the values are fractions: SkillsSystem::CreateSkillModel has already divided the
// configured percent by 100, so 25 arrives as 0.25 and must not be scaled again.
template <>
void IncreasesTipRevenuePercentSkillController::ApplyEffect(MainCharacterController& character) {
    character.IncreasesTipRevenuePercent(SkillModel().Value);
}

template <>
void IncreasesRepairSpeedPercentSkillController::ApplyEffect(MainCharacterController& character) {
    character.IncreasesRepairSpeedPercent(SkillModel().Value);
}

template <>
void IncreasesCollectionRadiusPercentSkillController::ApplyEffect(MainCharacterController& character) {
    character.IncreasesCollectionRadiusPercent(SkillModel().Value);
}

template <>
void IncreasesRepairRadiusPercentSkillController::ApplyEffect(MainCharacterController& character) {
    character.IncreasesRepairRadiusPercent(SkillModel().Value);
}

}  // namespace Geartide::Skills
