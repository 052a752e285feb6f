#include "Scripts/Core/RequestHints/SnacksAdditionalController.h"

#include <algorithm>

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
    if (_needToSnacksEngine.empty()) return nullptr;
    RechargeableInteractableActor* machine = _needToSnacksEngine.front().Get();
    return machine ? machine->Transform() : nullptr;
}

bool SnacksAdditionalController::IsListed(const RechargeableInteractableActor* machine) const {
    return std::ranges::any_of(_needToSnacksEngine, [machine](const auto& m) { return m.Get() == machine; });
}

void SnacksAdditionalController::OnChargesOver(RechargeableInteractableActor* machine, bool playSound) {
    if (!machine || machine->Type() != CarriableType::Snack || IsListed(machine)) return;
    _needToSnacksEngine.emplace_back(machine);
    if (playSound) Extensions::AudiClipExtensions::PlaySound(Brannock::Sounds::UI::UI_Drink_Notification());
    ShowView();
}

void SnacksAdditionalController::OnChargesRestored(RechargeableInteractableActor* machine) {
    if (!machine || machine->Type() != CarriableType::Snack || !IsListed(machine)) return;
    std::erase_if(_needToSnacksEngine, [machine](const auto& m) { return m.Get() == machine; });
    ResetLastClickTime();
    if (_needToSnacksEngine.empty()) HideView();
}

}  // namespace Geartide
