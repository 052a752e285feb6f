#include "Scripts/Core/RequestHints/SpringAdditionalController.h"

#include <algorithm>

#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Generated/Sounds.h"
#include "Scripts/Sounds/AudiClipExtensions.h"

namespace Geartide {

SpringAdditionalController::SpringAdditionalController()
    : _needToBringEngine(CarActor::NeedToBringEngine().Subscribe([this](DeliveryMarkerActor* pad) { OnNeedToBringEngine(pad); })),
      _engineBrought(CarActor::EngineBrought().Subscribe([this](DeliveryMarkerActor* pad) { OnEngineBrought(pad); })) {}

Engine::Transform* SpringAdditionalController::CurrentObjectPoint() const {
    if (_needToSpringsEngine.empty()) return nullptr;
    DeliveryMarkerActor* pad = _needToSpringsEngine.front().Get();
    return pad ? pad->Transform() : nullptr;
}

bool SpringAdditionalController::IsListed(const DeliveryMarkerActor* pad) const {
    return std::ranges::any_of(_needToSpringsEngine, [pad](const auto& p) { return p.Get() == pad; });
}

void SpringAdditionalController::OnNeedToBringEngine(DeliveryMarkerActor* pad) {
    if (!pad || pad->WantedType() != CarriableType::Absorber || IsListed(pad)) return;
    _needToSpringsEngine.emplace_back(pad);
    Extensions::AudiClipExtensions::PlaySound(Brannock::Sounds::UI::UI_Battery_Notification());
    ShowView();
    NeedToBringEngine().Raise();
}

void SpringAdditionalController::OnEngineBrought(DeliveryMarkerActor* pad) {
    if (!pad || pad->WantedType() != CarriableType::Absorber || !IsListed(pad)) return;
    std::erase_if(_needToSpringsEngine, [pad](const auto& p) { return p.Get() == pad; });
    ResetLastClickTime();
    if (!_needToSpringsEngine.empty()) return;
    HideView();
    EngineBrought().Raise();
}

}  // namespace Geartide
