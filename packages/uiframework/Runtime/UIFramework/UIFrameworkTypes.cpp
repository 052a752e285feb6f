/*
 * Fills the engine's type registry with the components of the UI framework in one straight pass,
 * the engine's own types first. Most entries go through the registration macro with a fully
 * qualified class name, while two bases are entered by explicit name strings and one group also
 * registers its enum. Nothing is kept here between calls: a repeated call runs through the whole
 * list again, so its harmlessness rests on the registry. A new framework component needs its
 * header included above and an entry in this list.
 */
#include "UIFramework/UIFrameworkTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/EngineTypes.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Component/GradientMeshCreator.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Control/CheckBox.h"
#include "UIFramework/Control/Container/ScrollRect/ScrollView.h"
#include "UIFramework/Control/Container/ScrollRect/ScrollViewBar.h"
#include "UIFramework/Control/Container/Tabs/Tab.h"
#include "UIFramework/Control/Container/Tabs/TabContent.h"
#include "UIFramework/Control/Container/Tabs/TabView.h"
#include "UIFramework/Control/InputField/InputField.h"
#include "UIFramework/Control/ProgressBar.h"
#include "UIFramework/Control/Slider/Handle.h"
#include "UIFramework/Control/Slider/Slider.h"
#include "UIFramework/Control/Toggle/Toggle.h"
#include "UIFramework/Control/Toggle/ToggleIndicator.h"
#include "UIFramework/Element/BaseMask.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Element/GraphicsObject.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Element/Mask.h"
#include "UIFramework/Element/MaskableObject.h"
#include "UIFramework/Element/RectMask.h"
#include "UIFramework/Element/TouchableElement.h"
#include "UIFramework/Groups/FadeGroup.h"
#include "UIFramework/Groups/ImagesGroup.h"
#include "UIFramework/Groups/SpriteRenderersGroup.h"
#include "UIFramework/Rect/GridResizer.h"
#include "UIFramework/Rect/RectContainerScaler.h"
#include "UIFramework/Rect/RectScaler.h"
#include "UIFramework/Rect/SafeArea.h"
#include "UIFramework/Rect/TouchAreaScaler.h"
#include "UIFramework/Recycler/Blocker.h"
#include "UIFramework/Recycler/LoadingScreenTransition.h"
#include "UIFramework/Recycler/Recycler.h"
#include "UIFramework/Text/Effects/TextEffectObject.h"
#include "UIFramework/Text/Text.h"
#include "UIFramework/Text/TextQuadObject.h"

namespace Brannock::UI {

void RegisterTypes() {
    // The engine's registrations run before the framework's, so the entries below are added to a
    // registry that already holds the engine's types.
    Engine::RegisterTypes();
    ENGINE_REGISTER_COMPONENT(Brannock::UI::UICamera);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Element);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::TouchableElement);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::BaseButton);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::CheckBox);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::InputField);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Toggle);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::ToggleIndicator);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Slider);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Handle);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::ProgressBar);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Tab);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::TabContent);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::TabView);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::ScrollView);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::ScrollViewBar);
    // The one entry of this list from the Engine namespace; it is registered here explicitly,
    // after the engine's own pass.
    ENGINE_REGISTER_COMPONENT(Engine::GridLayoutGroup);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Blocker);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::LoadingScreenTransition);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::RectScaler);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::RectContainerScaler);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::SafeArea);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ENGINE_REGISTER_COMPONENT(Brannock::UI::TouchAreaScaler);
#pragma GCC diagnostic pop
    ENGINE_REGISTER_COMPONENT(Brannock::UI::GridResizer);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Recycler::RecyclableComponent);
    // Registered through the registry directly, with a short name and a dotted full name given as
    // strings. The compiler checks the template argument but not the strings, so renaming the
    // class leaves both names as they are.
    Engine::TypeRegistry::RegisterName<GraphicsObject>("GraphicsObject", "Brannock.UI.GraphicsObject");
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Image);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::MaskableObject);
    // The same explicit form as GraphicsObject, entered before the Mask and RectMask components.
    Engine::TypeRegistry::RegisterName<BaseMask>("BaseMask", "Brannock.UI.BaseMask");
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Mask);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::RectMask);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::GradientMeshCreator);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::ImagesGroup);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::SpriteRenderersGroup);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::FadeGroup);
    // The group supplies its own enum registration, called separately because the component entry
    // above names only the class.
    FadeGroup::RegisterEnum();
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Text);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::TextQuadObject);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::TextEffectObject);
}

}  // namespace Brannock::UI
