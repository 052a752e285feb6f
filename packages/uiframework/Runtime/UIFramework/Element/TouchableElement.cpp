/*
 * Fits the object's 2D collider to the element's rect. Waking and size changes both lead to
 * SizeCollider, which finds the collider anew, centres it on the rect and then sizes it by its
 * actual class.
 */
#include "UIFramework/Element/TouchableElement.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CapsuleCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Scene/TemplateReader.h"

namespace Brannock::UI {

TouchableElement::~TouchableElement() = default;

void TouchableElement::Awake() {
    Element::Awake();
    SizeCollider();
}

void TouchableElement::OnRectSizeChanged() { SizeCollider(); }

void TouchableElement::SizeCollider() {
    // With automatic sizing off, the collider keeps whatever offset and size it has.
    if (!_autoColliderSizing) return;
    Engine::Collider2D* collider = Collider();
    if (!collider) return;
    const Engine::Rect rect = Rect();
    const float w = rect.width;
    const float h = rect.height;
    // A 100 by 40 rect with its pivot at (0, 0) gives the offset (50, 20); a pivot of (0.5, 0.5)
    // gives zero. The offset is set for every collider class, the size only for the three below.
    const glm::vec2 pivot = Pivot();
    // The rect's centre relative to the pivot.
    collider->SetOffset(glm::vec2(w / 2 - w * pivot.x, h / 2 - h * pivot.y));
    if (auto* box = dynamic_cast<Engine::BoxCollider2D*>(collider)) {
        box->SetSize(glm::vec2(w, h));
    } else if (auto* circle = dynamic_cast<Engine::CircleCollider2D*>(collider)) {
        // The longer side decides: a 100 by 40 rect gets radius 50, so the circle reaches beyond
        // the rect above and below.
        circle->SetRadius(std::max(w, h) / 2);
    } else if (auto* capsule = dynamic_cast<Engine::CapsuleCollider2D*>(collider)) {
        capsule->SetSize(glm::vec2(w, h));
    }
}

void TouchableElement::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    // Read as a plain number so that the range can be checked before the cast; a value outside 0
    // to 3 is reported and the former type stays.
    int type = static_cast<int>(_currentColliderType);
    if (reader.Read(fields, "_currentColliderType", type)) {
        if (type >= 0 && type <= 3) {
            _currentColliderType = static_cast<ColliderType>(type);
        } else {
            reader.LogError("_currentColliderType must be 0 (None), 1 (Box), 2 (Circle) or 3 (Capsule)");
        }
    }
    reader.Read(fields, "_autoColliderSizing", _autoColliderSizing);
}

}  // namespace Brannock::UI
