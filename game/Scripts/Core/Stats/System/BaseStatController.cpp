/*
 * Hands the model's modifier to the matching character value, or takes it back.
 */
#include "Scripts/Core/Stats/System/BaseStatController.h"

#include "Scripts/Core/Character/MainCharacterController.h"

namespace Geartide {

void CTOIncomeStatController::ApplyEffect(MainCharacterController& character) {
    character.IncreaseIncomeFactor(StatModel().Modifier());
}
void CTOIncomeStatController::RemoveEffect(MainCharacterController& character) {
    // Passes the same modifier object that ApplyEffect passed, so that a removal by identity, as
    // in ModifiableValue, can find it.
    character.DecreaseIncomeFactor(StatModel().Modifier());
}

void MovementSpeedStatController::ApplyEffect(MainCharacterController& character) {
    character.IncreaseMovementSpeed(StatModel().Modifier());
}
void MovementSpeedStatController::RemoveEffect(MainCharacterController& character) {
    character.DecreaseMovementSpeed(StatModel().Modifier());
}

}  // namespace Geartide
