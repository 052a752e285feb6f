#include "Engine/UI/RectTransform.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/GuardedCall.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

RectTransform::~RectTransform() = default;

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = GetTransform() ? GetTransform()->Parent() : nullptr;
    return parent ? parent->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
}

Engine::Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->Rect() : Engine::Rect();
}

Engine::Rect RectTransform::RectIn(const Engine::Rect& parent) const {
    glm::vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return Engine::Rect(-_pivot * size, size);
}

glm::vec2 RectTransform::AnchorReferenceIn(const Engine::Rect& parent) const {
    glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parent.Min() + parent.Size() * anchor;
}

Engine::Rect RectTransform::Rect() const { return RectIn(ParentRect()); }

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(GetTransform()->LocalPosition()) - AnchorReferenceIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value) {
    Transform& t = *GetTransform();
    glm::vec2 xy = AnchorReferenceIn(ParentRect()) + value;
    t.SetLocalPosition(glm::vec3(xy, t.LocalPosition().z));
}

void RectTransform::SetAnchorMin(const glm::vec2& value) {
    EnsureKnown();
    glm::vec2 position = AnchoredPosition();
    _anchorMin = value;
    SetAnchoredPosition(position);
    Refresh();
}

void RectTransform::SetAnchorMax(const glm::vec2& value) {
    EnsureKnown();
    glm::vec2 position = AnchoredPosition();
    _anchorMax = value;
    SetAnchoredPosition(position);
    Refresh();
}

void RectTransform::SetPivot(const glm::vec2& value) {
    EnsureKnown();
    glm::vec2 position = AnchoredPosition();
    _pivot = value;
    SetAnchoredPosition(position);
    Refresh();
}

void RectTransform::SetSizeDelta(const glm::vec2& value) {
    EnsureKnown();
    _sizeDelta = value;
    Refresh();
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (glm::vec2(1) - _pivot); }

void RectTransform::SetOffsetMin(const glm::vec2& value) {
    EnsureKnown();
    glm::vec2 size = OffsetMax() - value;
    _sizeDelta = size;
    SetAnchoredPosition(value + _pivot * size);
    Refresh();
}

void RectTransform::SetOffsetMax(const glm::vec2& value) {
    EnsureKnown();
    glm::vec2 min = OffsetMin();
    glm::vec2 size = value - min;
    _sizeDelta = size;
    SetAnchoredPosition(min + _pivot * size);
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    glm::vec2 delta = _sizeDelta;
    delta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    Engine::Rect r = Rect();
    return {glm::vec3(r.XMin(), r.YMin(), 0), glm::vec3(r.XMin(), r.YMax(), 0), glm::vec3(r.XMax(), r.YMax(), 0),
            glm::vec3(r.XMax(), r.YMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Transform& t = *GetTransform();
    for (auto& c : corners) c = t.TransformPoint(c);
    return corners;
}

void RectTransform::EnsureKnown() {
    if (_known) return;
    _knownRect = Rect();
    _known = true;
}

void RectTransform::Refresh() {
    Engine::Rect now = Rect();
    if (_known && now == _knownRect) return;
    Engine::Rect old = _known ? _knownRect : now;
    _knownRect = now;
    _known = true;
    // Children first, so that a listener of this node sees its subtree laid out.
    Transform& t = *GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (auto* child = t.GetChild(i)->GetSceneObject()->GetComponent<RectTransform>())
            child->ParentRectChanged(old, now);
    }
    Notify();
}

void RectTransform::ParentRectChanged(const Engine::Rect& oldParent, const Engine::Rect& newParent) {
    if (!_known) {
        _knownRect = RectIn(oldParent);
        _known = true;
    }
    Transform& t = *GetTransform();
    glm::vec3 local = t.LocalPosition();
    glm::vec2 position = glm::vec2(local) - AnchorReferenceIn(oldParent);
    t.SetLocalPosition(glm::vec3(AnchorReferenceIn(newParent) + position, local.z));
    Refresh();
}

void RectTransform::ForceUpdateRectTransforms() {
    Refresh();
    Transform& t = *GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (auto* child = t.GetChild(i)->GetSceneObject()->GetComponent<RectTransform>())
            child->ForceUpdateRectTransforms();
    }
}

void RectTransform::Notify() {
    SceneObject* owner = GetSceneObject();
    Ref<SceneObject> alive(owner);
    // Index walk: a listener may add components.
    for (int i = 0; alive && i < owner->ComponentCount(); ++i) {
        Component* c = owner->GetComponentAt(i);
        if (auto* listener = dynamic_cast<IRectTransformListener*>(c)) {
            GuardedCall([listener] { listener->OnRectTransformDimensionsChange(); }, c);
        }
    }
}

void RectTransform::OnTransformParentChanged() { Refresh(); }

void RectTransform::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    glm::vec2 v{};
    if (reader.Read(fields, "anchorMin", v)) SetAnchorMin(v);
    if (reader.Read(fields, "anchorMax", v)) SetAnchorMax(v);
    if (reader.Read(fields, "pivot", v)) SetPivot(v);
    if (reader.Read(fields, "sizeDelta", v)) SetSizeDelta(v);
    if (reader.Read(fields, "anchoredPosition", v)) SetAnchoredPosition(v);
}

}  // namespace Engine
