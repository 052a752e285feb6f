/*
 * Walks up the node hierarchy to find what rect masking needs: the nearest scaler's transform and
 * the number of enabled masks above a node.
 */
#include "UIFramework/Utilities/RectMaskUtilities.h"

#include "Engine/Scene/Transform.h"
#include "UIFramework/Element/RectMask.h"
#include "UIFramework/Rect/RectScaler.h"

namespace Brannock::UI {

Engine::Transform* RectMaskUtilities::FindRootRectScaler(Engine::Transform* node) {
    if (!node) return nullptr;
    RectScaler* scaler = node->GetComponentInParent<RectScaler>();
    return scaler ? scaler->GetTransform() : nullptr;
}

// The node's own mask is not counted, but stopAfter's is, since the loop tests before it steps up.
// A null node, or node equal to stopAfter, gives 0.
int32_t RectMaskUtilities::GetStencilDepth(Engine::Transform* node, Engine::Transform* stopAfter) {
    int32_t depth = 0;
    Engine::Transform* current = node;
    while (current && current != stopAfter) {
        current = current->Parent();
        if (!current) break;
        if (const RectMask* mask = current->GetComponent<RectMask>()) depth += mask->Enabled() ? 1 : 0;
    }
    return depth;
}

}  // namespace Brannock::UI
