/*
 * Walks up the transform tree to find the root scaler and to count the enabled masks on the way to
 * it. Callers pass the first result as the limit of the second.
 */
#include "UIFramework/Element/RectMaskUtilities.h"

#include "Engine/Scene/Transform.h"
#include "UIFramework/Element/IRectRoot.h"
#include "UIFramework/Element/RectMask.h"

namespace Brannock::UI {

Engine::Transform* RectMaskUtilities::FindRootRectScaler(Engine::Transform* node) {
    if (!node) return nullptr;
    auto* root = dynamic_cast<Engine::Component*>(node->GetComponentInParent<IRectRoot>());
    return root ? root->GetTransform() : nullptr;
}

int32_t RectMaskUtilities::GetStencilDepth(Engine::Transform* node, Engine::Transform* stopAfter) {
    int32_t depth = 0;
    Engine::Transform* current = node;
    while (current && current != stopAfter) {
        // Stepping up before looking leaves out the node's own mask but counts that of stopAfter.
        // A node that is itself stopAfter gets 0.
        current = current->Parent();
        if (!current) break;
        if (const RectMask* mask = current->GetComponent<RectMask>()) depth += mask->Enabled() ? 1 : 0;
    }
    return depth;
}

}  // namespace Brannock::UI
