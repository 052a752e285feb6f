/*
 * Loads a location's list of pickup spots and, when their container enters the world, sends the
 * spots in after it.
 */
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferTarget.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "World/IWorld.h"

namespace Geartide::Core::Offers {

Engine::Task<void> DynamicOffersTargetsContainer::OnInit(Brannock::IWorld& world) {
    // The container's own set-up finishes before the first spot is added; empty references in the
    // list are passed over.
    co_await SceneActor::OnInit(world);
    for (const auto& target : _targets)
        if (Brannock::SceneActor* actor = target.Get()) world.AddActor(actor).Forget();
}

void DynamicOffersTargetsContainer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_targets", _targets);
}

void DynamicOffersTargetsContainer::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_targets);
}

}  // namespace Geartide::Core::Offers
