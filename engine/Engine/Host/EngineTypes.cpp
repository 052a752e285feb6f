#include "Engine/Host/EngineTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Effects/EffectsTypes.h"
#include "Engine/Navigation/NavigationTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Rendering/RenderingTypes.h"
#include "Engine/Scene/SceneTypes.h"
#include "Engine/Text/TextTypes.h"
#include "Engine/UI/UIPlatformTypes.h"

namespace Engine {

void RegisterTypes() {
    // Each folder registers its own; the object model first, the order of the registry's lists.
    RegisterSceneTypes();
    RegisterRenderingTypes();
    RegisterAnimationTypes();
    RegisterTextTypes();
    RegisterAudioTypes();
    RegisterEffectsTypes();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterUIPlatformTypes();
}

}  // namespace Engine
