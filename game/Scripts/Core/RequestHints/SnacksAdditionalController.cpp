/*
 * Follows the vending machines' class-wide events to keep the list of empty snack machines, and
 * shows or hides the request button to match.
 */
#include "Scripts/Core/RequestHints/SnacksAdditionalController.h"

#include "Scripts/Core/AgentsInteractables/RechargeableInteractableActor.h"
#include "Scripts/Generated/Sounds.h"
#include "Scripts/Sounds/AudiClipExtensions.h"

namespace Geartide {

SnacksAdditionalController::SnacksAdditionalController()
    : _chargesOver(RechargeableInteractableActor::ChargesOver().Subscribe(
          [this](RechargeableInteractableActor* machine, bool playSound) { OnChargesOver(machine, playSound); })),
      _chargesRestored(RechargeableInteractableActor::ChargesRestored().Subscribe(
          [this](RechargeableInteractableActor* machine) { OnChargesRestored(machine); })) {}

Engine::Transform* SnacksAdditionalController::CurrentObjectPoint() const {
    return _needToSnacksEngine.FrontTransform();
}

int SnacksAdditionalController::ObjetsCount() const { return _needToSnacksEngine.Count(); }

void SnacksAdditionalController::OnChargesOver(RechargeableInteractableActor* machine, bool playSound) {
    // Add comes last because it changes the list: machines of another type never reach it, and a
    // machine already listed causes no second sound.
    if (!machine || machine->Type() != CarriableType::Snack || !_needToSnacksEngine.Add(machine)) return;
    if (playSound) Extensions::AudiClipExtensions::PlaySound(Brannock::Sounds::UI::UI_Drink_Notification());
    ShowView();
}

void SnacksAdditionalController::OnChargesRestored(RechargeableInteractableActor* machine) {
    if (!machine || machine->Type() != CarriableType::Snack || !_needToSnacksEngine.Remove(machine)) return;
    // Reset even while other machines wait, so the next press shows whichever is now first. The
    // button goes only with the last one.
    ResetLastClickTime();
    if (_needToSnacksEngine.Empty()) HideView();
}

}  // namespace Geartide
