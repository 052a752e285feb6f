#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Markers/Purchasable/CharacterRelatedMarkerActor.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

// A bay's pad that opens the premium decor offer once the player has stood still on it until it
// filled. It never raises Triggered: taking the offer hides it and raises Applied; declining leaves
// it shown.
class PremiumMarkerActor final : public CharacterRelatedMarkerActor {
    ENGINE_COMPONENT(PremiumMarkerActor)

public:
    PremiumMarkerActor() = default;
    PremiumMarkerActor(const PremiumMarkerActor& other) : IActor(other), CharacterRelatedMarkerActor(other), _border(other._border) {}

    Engine::Event<> Applied;

    void SetBorder(Brannock::UI::Image* border) { _border = border; }

    bool ShowWithCamera() override { return false; }
    void OnProgressChanged(float progress) override;
    bool CanUpdateProgress(float step) override;
    void OnInteractFinished() override;

    // Fields: those of MarkerActor, _border (an image filled by the progress).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Task<void> OfferAsync();

    Engine::Ref<Brannock::UI::Image> _border;
};

}  // namespace Geartide
