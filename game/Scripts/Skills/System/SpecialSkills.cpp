#include "Scripts/Skills/System/SpecialSkills.h"

#include "Scripts/Core/Character/MainCharacterController.h"

namespace Geartide::Skills {

void IncreaseAmountTransferedProductsSkillController::ApplyEffect(MainCharacterController& character) {
    character.IncreaseTransferedProductsAmount(SkillModel().Value);
}

void IncreasesTipRevenuePercentSkillController::ApplyEffect(MainCharacterController& character) {
    character.IncreasesTipRevenuePercent(SkillModel().Value);
}

void IncreasesRepairSpeedPercentSkillController::ApplyEffect(MainCharacterController& character) {
    character.IncreasesRepairSpeedPercent(SkillModel().Value);
}

void IncreasesCollectionRadiusPercentSkillController::ApplyEffect(MainCharacterController& character) {
    character.IncreasesCollectionRadiusPercent(SkillModel().Value);
}

void IncreasesRepairRadiusPercentSkillController::ApplyEffect(MainCharacterController& character) {
    character.IncreasesRepairRadiusPercent(SkillModel().Value);
}

}  // namespace Geartide::Skills
