/*
 * Registers the badge and its container as engine components, passing each macro the type's fully
 * qualified name.
 */
#include "Scripts/Core/Offers/OffersTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Offers/OfferBadgeView.h"
#include "Scripts/Core/Offers/OffersViewContainer.h"

namespace Geartide::Core::Offers {

void RegisterOffersTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Offers::OfferBadgeView);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Offers::OffersViewContainer);
}

}  // namespace Geartide::Core::Offers
