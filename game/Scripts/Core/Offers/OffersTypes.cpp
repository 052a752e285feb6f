#include "Scripts/Core/Offers/OffersTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Offers/OfferBadgeView.h"
#include "Scripts/Core/Offers/OffersViewContainer.h"
#include "Scripts/Core/Visitors/VipVisitorActor.h"

namespace Geartide::Core::Offers {

void RegisterOffersTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Offers::OfferBadgeView);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Offers::OffersViewContainer);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Visitors::VipVisitorActor);
}

}  // namespace Geartide::Core::Offers
