/*
 * Shows the hold progress on the pad's border and, once the pad is filled, opens the premium offer
 * and waits for the answer. Progress grows only while the base class allows the step and the
 * interaction is active.
 */
#include "Scripts/Core/Markers/Repair/PremiumMarkerActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Markers/Repair/IPremiumRoomOffer.h"
#include "Scripts/Services/Services.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

void PremiumMarkerActor::OnProgressChanged(float progress) {
    if (Brannock::UI::Image* border = _border.Get()) border->SetFillAmount(progress);
}

bool PremiumMarkerActor::CanUpdateProgress(float step) {
    return InteractableObject::CanUpdateProgress(step) && IsActiveInteraction();
}

void PremiumMarkerActor::OnInteractFinished() { OfferAsync().Forget(); }

Engine::Task<void> PremiumMarkerActor::OfferAsync() {
    auto* offer = Tools::Services::FindService<IPremiumRoomOffer>();
    if (!offer) co_return;
    // The player may keep the offer open for long, and the pad can go away meanwhile. This
    // reference is tested after the wait, before any member is used.
    Engine::Ref<PremiumMarkerActor> self(this);
    const bool accepted = co_await offer->OpenPremiumRoom();
    if (!accepted || !self) co_return;
    HideAnimated().Forget();
    Applied.Raise();
}

void PremiumMarkerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    CharacterRelatedMarkerActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_border", _border);
}

void PremiumMarkerActor::RemapReferences(const Engine::ReferenceMap& map) {
    CharacterRelatedMarkerActor::RemapReferences(map);
    map.Remap(_border);
}

}  // namespace Geartide
