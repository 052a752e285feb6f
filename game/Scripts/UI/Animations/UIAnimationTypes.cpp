/*
 * Enters the UI animation components in the type registry in one call, so that the registry knows
 * them by name. The concrete types go through the component macro, while their common base is
 * registered by name only.
 */
#include "Scripts/UI/Animations/UIAnimationTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Animations/AnimationsSet.h"
#include "Scripts/UI/Animations/AppearAnimation.h"
#include "Scripts/UI/Animations/BasicElementAnimation.h"
#include "Scripts/UI/Animations/BlurAnimation.h"
#include "Scripts/UI/Animations/BranchingAnimationsSet.h"
#include "Scripts/UI/Animations/ClipAnimation.h"
#include "Scripts/UI/Animations/ElementsGroupAnimation.h"
#include "Scripts/UI/Animations/FadeGroupAnimation.h"
#include "Scripts/UI/Animations/GridElementsAnimation.h"
#include "Scripts/UI/Animations/MoveAnimation.h"
#include "Scripts/UI/Animations/NiceScaleAnimation.h"
#include "Scripts/UI/Animations/PSFadeAnimation.h"
#include "Scripts/UI/Animations/PulseAnimation.h"
#include "Scripts/UI/Animations/ScaleAnimation.h"

namespace Geartide {

// A new animation component needs its include above and its own line here.
void RegisterUIAnimationTypes() {
    // The base gets a short and a qualified name. AnimatedToggle, for one, holds its animation as
    // a reference to this type.
    Engine::TypeRegistry::RegisterName<BaseUIAnimation>("BaseUIAnimation", "Geartide.BaseUIAnimation");
    ENGINE_REGISTER_COMPONENT(Geartide::AnimationsSet);
    ENGINE_REGISTER_COMPONENT(Geartide::BranchingAnimationsSet);
    ENGINE_REGISTER_COMPONENT(Geartide::ScaleAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::MoveAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::FadeGroupAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::ElementsGroupAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::GridElementsAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::BlurAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::ClipAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::AppearAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::NiceScaleAnimation);
    // This one derives from Behaviour and not from BaseUIAnimation, so a reference typed as that
    // base cannot hold it.
    ENGINE_REGISTER_COMPONENT(Geartide::PulseAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::BasicElementAnimation);
    ENGINE_REGISTER_COMPONENT(Geartide::PSFadeAnimation);
}

}  // namespace Geartide
