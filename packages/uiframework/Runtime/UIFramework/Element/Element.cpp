/*
 * Gives UI objects one set of geometry calls, forwarding them to the object's transform and its
 * rect node. Size and pivot go through RectNode, which finds or adds the node on first use, so
 * they work even before Awake has run. Position, rotation and scale go straight to the transform.
 * The collider and camera are looked up lazily and kept in references that are checked again on
 * later reads.
 */
#include "UIFramework/Element/Element.h"

#include <cmath>
#include <limits>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Utilities/RectExtensions.h"

namespace Brannock::UI {
namespace {
// The engine's approximate equality with zero: in effect only an exact or denormal zero.
bool IsZero(float s) {
    return std::abs(s) < std::max(1e-6f * std::abs(s), 8 * std::numeric_limits<float>::denorm_min());
}
// A zero divisor gives 0 instead of an infinity or NaN, which would otherwise end up in the
// transform's scale.
float Divide(float v, float s) { return IsZero(s) ? 0.0f : v / s; }
}  // namespace

Element::~Element() = default;

void Element::Awake() { RectNode(); }

Engine::RectTransform* Element::RectNode() {
    // The kept node is returned while the reference still resolves; otherwise the lookup below
    // runs again.
    if (Engine::RectTransform* r = _rectNode.Get()) return r;
    Engine::SceneObject* o = GetSceneObject();
    Engine::RectTransform* r = o->GetComponent<Engine::RectTransform>();
    // A UI object always has a rect node, as if the element required one.
    if (!r) r = o->AddComponent<Engine::RectTransform>();
    _rectNode = r;
    return r;
}

Engine::Rect Element::Rect() { return RectNode()->Rect(); }
glm::vec2 Element::Size() { return Rect().Size(); }
void Element::SetSize(const glm::vec2& size) { RectExtensions::SetSizeWithCurrentAnchors(*RectNode(), size); }
glm::vec2 Element::SizeDelta() { return RectNode()->SizeDelta(); }
void Element::SetSizeDelta(const glm::vec2& sizeDelta) { RectNode()->SetSizeDelta(sizeDelta); }
float Element::Width() { return Rect().width; }
float Element::Height() { return Rect().height; }
glm::vec2 Element::Pivot() { return RectNode()->Pivot(); }
// With local x 10 and width 4 the edges are 8 and 12, whatever the pivot is.
float Element::MinX() { return LocalPosition().x - Width() / 2; }
float Element::MaxX() { return LocalPosition().x + Width() / 2; }
float Element::MinY() { return LocalPosition().y - Height() / 2; }
float Element::MaxY() { return LocalPosition().y + Height() / 2; }

Engine::Transform* Element::Parent() const { return GetTransform()->Parent(); }
void Element::SetParent(Engine::Transform* parent) { GetTransform()->SetParent(parent, true); }
glm::vec3 Element::Position() const { return GetTransform()->Position(); }
void Element::SetPosition(const glm::vec3& position) { GetTransform()->SetPosition(position); }
glm::vec2 Element::Position2D() const { return glm::vec2(Position()); }
// The z is read back first, so a 2D move leaves the depth alone.
void Element::SetPosition2D(const glm::vec2& position) { SetPosition(glm::vec3(position, Position().z)); }
glm::vec3 Element::LocalPosition() const { return GetTransform()->LocalPosition(); }
void Element::SetLocalPosition(const glm::vec3& position) { GetTransform()->SetLocalPosition(position); }
glm::vec2 Element::LocalPosition2D() const { return glm::vec2(LocalPosition()); }
void Element::SetLocalPosition2D(const glm::vec2& position) {
    SetLocalPosition(glm::vec3(position, LocalPosition().z));
}
glm::vec3 Element::Rotation() const { return GetTransform()->LocalEulerAngles(); }
void Element::SetRotation(const glm::vec3& degrees) { GetTransform()->SetLocalEulerAngles(degrees); }
glm::vec3 Element::Scale() const { return GetTransform()->LossyScale(); }

// Reaches a world scale by solving for the local one. With the local scale set to 1, the world
// scale read back is what the parents contribute; dividing by it gives the local value. Under
// parents scaled by 2, asking for 3 stores 1.5. Under a parent scaled to 0 on an axis, that axis
// stores 0.
void Element::SetScale(const glm::vec3& scale) {
    Engine::Transform& t = *GetTransform();
    // Has to come before the LossyScale read, or the old local scale would be counted as part of
    // the parents' share.
    t.SetLocalScale(glm::vec3(1));
    const glm::vec3 s = t.LossyScale();
    t.SetLocalScale(glm::vec3(Divide(scale.x, s.x), Divide(scale.y, s.y), Divide(scale.z, s.z)));
}

glm::vec2 Element::Scale2D() const { return glm::vec2(Scale()); }

// The same two steps as SetScale for x and y, with the local z put back unchanged in both writes.
void Element::SetScale2D(const glm::vec2& scale) {
    Engine::Transform& t = *GetTransform();
    const float z = t.LocalScale().z;
    t.SetLocalScale(glm::vec3(1, 1, z));
    const glm::vec3 s = t.LossyScale();
    t.SetLocalScale(glm::vec3(Divide(scale.x, s.x), Divide(scale.y, s.y), z));
}

glm::vec3 Element::ScaleLocal() const { return GetTransform()->LocalScale(); }
void Element::SetScaleLocal(const glm::vec3& scale) { GetTransform()->SetLocalScale(scale); }
glm::vec2 Element::ScaleLocal2D() const { return glm::vec2(ScaleLocal()); }
void Element::SetScaleLocal2D(const glm::vec2& scale) { TransformExtensions::SetLocalScaleXY(*GetTransform(), scale); }

Engine::Collider2D* Element::Collider() {
    // A failed lookup is not remembered: while the object has no collider, the search is repeated
    // on the next call.
    if (!_collider) _collider = GetComponent<Engine::Collider2D>();
    return _collider.Get();
}

Engine::Camera* Element::Camera() {
    if (Engine::Camera* c = _camera.Get()) return c;
    // May store null, in which case the next call asks the camera manager again.
    _camera = CameraManager::GetCamera(*GetSceneObject(), false);
    return _camera.Get();
}

}  // namespace Brannock::UI
