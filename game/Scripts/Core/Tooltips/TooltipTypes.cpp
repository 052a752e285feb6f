/*
 * Enters the tooltip components and the level-up marker in the engine's type registry through a
 * single call.
 */
#include "Scripts/Core/Tooltips/TooltipTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Markers/LevelUp/LevelUpMarker.h"
#include "Scripts/Core/Tooltips/LevelUpTooltip.h"
#include "Scripts/Core/Tooltips/PurchasableComplexTooltip.h"
#include "Scripts/Core/Tooltips/PurchasableTooltip.h"
#include "Scripts/Core/Tooltips/TooltipActivator.h"
#include "Scripts/Core/Tooltips/TooltipButtonView.h"
#include "Scripts/Core/Tooltips/TooltipResourceView.h"
#include "Scripts/Core/Tooltips/TooltipTrigger.h"

namespace Geartide::Core::Tooltips {

void RegisterTooltipTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::TooltipTrigger);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::TooltipActivator);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::PurchasableTooltip);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::PurchasableComplexTooltip);
    // The two part views are registered but their base, TooltipPartView, is not: its constructors
    // are protected and it has no ENGINE_COMPONENT, so it exists only as part of a derived view.
    // TooltipSlot and TooltipPayment are plain helpers, not components, and need no entry either.
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::TooltipButtonView);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::TooltipResourceView);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Tooltips::LevelUpTooltip);
    ENGINE_REGISTER_COMPONENT(Geartide::Core::Markers::LevelUpMarker);
}

}  // namespace Geartide::Core::Tooltips
