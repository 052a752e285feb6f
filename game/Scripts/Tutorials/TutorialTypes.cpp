/*
 * Registers the tutorial types by name, along with the UI framework and UI animation types that
 * the views build on, so one call covers them all.
 */
#include "Scripts/Tutorials/TutorialTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "Scripts/Tutorials/TutorialService.h"
#include "Scripts/Tutorials/Views/TutorialArrowView.h"
#include "Scripts/Tutorials/Views/TutorialHandView.h"
#include "Scripts/Tutorials/Views/TutorialMask.h"
#include "Scripts/Tutorials/Views/TutorialMaskPlane.h"
#include "Scripts/Tutorials/Views/TutorialMovingView.h"
#include "Scripts/UI/Animations/UIAnimationTypes.h"
#include "UIFramework/UIFrameworkTypes.h"

namespace Geartide::Tutorials {

void RegisterTutorialTypes() {
    Brannock::UI::RegisterTypes();
    RegisterUIAnimationTypes();
    // Registered under the base Tools::Service with a short and a dotted name. Both are plain
    // strings: renaming the class or its namespace leaves them as they are.
    Engine::TypeRegistry::Register<Tools::Service, TutorialService>("TutorialService", "Geartide.Tutorials.TutorialService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, TutorialsConfig>("TutorialsConfig",
                                                                            "Geartide.Tutorials.TutorialsConfig");
    ENGINE_REGISTER_COMPONENT(Geartide::Tutorials::TutorialArrowView);
    ENGINE_REGISTER_COMPONENT(Geartide::Tutorials::TutorialMovingView);
    ENGINE_REGISTER_COMPONENT(Geartide::Tutorials::TutorialHandView);
    // The mask refers to a TutorialMaskPlane through its _overlap field, so the two are registered
    // together.
    ENGINE_REGISTER_COMPONENT(Geartide::Tutorials::TutorialMask);
    ENGINE_REGISTER_COMPONENT(Geartide::Tutorials::TutorialMaskPlane);
}

}  // namespace Geartide::Tutorials
