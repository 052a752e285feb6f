/*
 * Follows the cars' class-wide events to list the pads waiting for an absorber, drives the request
 * button from that list and passes the start and end of waiting on through its own events.
 */
#include "Scripts/Core/RequestHints/SpringAdditionalController.h"

#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Generated/Sounds.h"
#include "Scripts/Sounds/AudiClipExtensions.h"

namespace Geartide {

SpringAdditionalController::SpringAdditionalController()
    : _needToBringEngine(
          CarActor::NeedToBringEngine().Subscribe([this](DeliveryMarkerActor* pad) { OnNeedToBringEngine(pad); })),
      _engineBrought(CarActor::EngineBrought().Subscribe([this](DeliveryMarkerActor* pad) { OnEngineBrought(pad); })) {}

Engine::Transform* SpringAdditionalController::CurrentObjectPoint() const {
    return _needToSpringsEngine.FrontTransform();
}

int SpringAdditionalController::ObjetsCount() const { return _needToSpringsEngine.Count(); }

// Each newly listed pad plays the sound and raises the event, also when others already wait; a
// repeated request from a listed pad does neither.
void SpringAdditionalController::OnNeedToBringEngine(DeliveryMarkerActor* pad) {
    if (!pad || pad->WantedType() != CarriableType::Absorber || !_needToSpringsEngine.Add(pad)) return;
    Extensions::AudiClipExtensions::PlaySound(Brannock::Sounds::UI::UI_Battery_Notification());
    ShowView();
    NeedToBringEngine().Raise();
}

void SpringAdditionalController::OnEngineBrought(DeliveryMarkerActor* pad) {
    if (!pad || pad->WantedType() != CarriableType::Absorber || !_needToSpringsEngine.Remove(pad)) return;
    ResetLastClickTime();
    // With two pads waiting, the first delivery only resets the press; the second empties the
    // list, hides the button and raises the end event.
    if (!_needToSpringsEngine.Empty()) return;
    HideView();
    EngineBrought().Raise();
}

}  // namespace Geartide
