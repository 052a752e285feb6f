/*
 * Registers the bay components, the design-choice types, the popup view and the levels config with
 * the engine's registries, so that they can be created from their type names.
 */
#include "Scripts/Core/Boxes/BoxTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Boxes/BoxActor.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxLevelsConfig.h"
#include "Scripts/Core/Boxes/BoxesAreaActor.h"
#include "Scripts/Core/Boxes/CarBox.h"
#include "Scripts/Core/Boxes/ChoosePopup.h"
#include "Scripts/UI/Popup/ChooseItem/ChooseItemTypes.h"
#include "UIFlow/Views/View.h"

namespace Geartide::Core::Boxes {

void RegisterBoxTypes() {
    ENGINE_REGISTER_COMPONENT(Geartide::BoxActor);
    ENGINE_REGISTER_COMPONENT(Geartide::CarBox);
    ENGINE_REGISTER_COMPONENT(Geartide::BoxContainerActor);
    ENGINE_REGISTER_COMPONENT(Geartide::BoxesAreaActor);
    UI::ChooseItem::RegisterChooseItemTypes();
    UIFLOW_REGISTER_VIEW(Geartide::ChoosePopup);
    // Registered under the LoadableConfig base, unlike the components above, and given two name
    // strings that must stay in step with the stored data that uses them.
    Engine::TypeRegistry::Register<Geartide::Configs::LoadableConfig, BoxLevelsConfig>("BoxLevelsConfig",
                                                                                       "Core.Boxes.BoxLevelsConfig");
}

}  // namespace Geartide::Core::Boxes
