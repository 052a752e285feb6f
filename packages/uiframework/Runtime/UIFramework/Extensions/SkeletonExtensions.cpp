/*
 * Reads the skeleton's colour, swaps in the given alpha and writes the result back.
 */
#include "UIFramework/Extensions/SkeletonExtensions.h"

#include "Engine/Rendering/SkeletonAnimation.h"

namespace Brannock::UI {

void SkeletonExtensions::SetAlpha(Engine::SkeletonAnimation& skeleton, float value) {
    skeleton.SetColor(skeleton.Color().WithAlpha(value));
}

}  // namespace Brannock::UI
