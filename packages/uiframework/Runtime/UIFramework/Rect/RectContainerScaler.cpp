/*
 * Scales the container by the root's width over the design width, on Awake and again when its own
 * rect size changes.
 */
#include "UIFramework/Rect/RectContainerScaler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "UIFramework/Rect/RectScaler.h"

namespace Brannock::UI {

RectContainerScaler::~RectContainerScaler() = default;

void RectContainerScaler::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    if (auto it = fields.find("_targetResolution"); it != fields.end()) it->get_to(_targetResolution);
}

void RectContainerScaler::Awake() {
    Element::Awake();
    Recompute();
}

void RectContainerScaler::Recompute() {
    RectScaler* root = GetSceneObject()->GetComponentInParent<RectScaler>(true);
    // Without a root or a positive design width the present scale stays.
    if (!root || _targetResolution.x <= 0) return;
    // A root 810 wide against 1080 gives 0.75; one 1440 wide gives 1.33, cut to 1.
    const float s = std::clamp(root->Width() / _targetResolution.x, 0.0f, 1.0f);
    GetTransform()->SetLocalScale({s, s, s});
}

}  // namespace Brannock::UI
