#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
class Camera;
class Collider2D;
class Transform;
}  // namespace Engine

namespace Brannock::UI {

// The base of every UI object: a script component on an object with a rect node (added when the
// object has none). One vocabulary for its geometry (world and local, 3D and 2D), its 2D
// collider and the engine camera that draws its layer, both looked up once and kept.
class Element : public Engine::Behaviour, public Engine::IRectTransformListener {
    ENGINE_COMPONENT(Element)

public:
    Element() = default;
    // A copy looks its collider and camera up again.
    Element(const Element& other) : Behaviour(other) {}
    ~Element() override;

    Engine::RectTransform* RectNode();
    // Relative to the pivot.
    Engine::Rect Rect();
    glm::vec2 Size();
    // Width, then height, with the current anchors.
    void SetSize(const glm::vec2& size);
    glm::vec2 SizeDelta();
    void SetSizeDelta(const glm::vec2& sizeDelta);
    float Width();
    float Height();
    glm::vec2 Pivot();
    // From the local position and the size only (the true edges for a centred pivot).
    float MinX();
    float MaxX();
    float MinY();
    float MaxY();

    Engine::Transform* Parent() const;
    // Keeps the world position.
    void SetParent(Engine::Transform* parent);
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::vec2 Position2D() const;
    // Keeps the world z.
    void SetPosition2D(const glm::vec2& position);
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(const glm::vec3& position);
    glm::vec2 LocalPosition2D() const;
    // Keeps the local z.
    void SetLocalPosition2D(const glm::vec2& position);
    // Local Euler angles in degrees.
    glm::vec3 Rotation() const;
    void SetRotation(const glm::vec3& degrees);
    // World scale.
    glm::vec3 Scale() const;
    void SetScale(const glm::vec3& scale);
    glm::vec2 Scale2D() const;
    // Keeps the local z scale.
    void SetScale2D(const glm::vec2& scale);
    glm::vec3 ScaleLocal() const;
    void SetScaleLocal(const glm::vec3& scale);
    glm::vec2 ScaleLocal2D() const;
    // Keeps the local z scale.
    void SetScaleLocal2D(const glm::vec2& scale);

    // The object's first 2D collider, kept once found; null when it has none.
    Engine::Collider2D* Collider();
    // The engine camera of the topmost UI camera drawing this object's layer, kept once found
    // (until it is destroyed); null while no UI camera draws the layer.
    Engine::Camera* Camera();

protected:
    // Adds the rect node when the object has none.
    void Awake() override;
    // The rect node's dimensions changed.
    virtual void OnRectSizeChanged() {}

private:
    void OnRectTransformDimensionsChange() final { OnRectSizeChanged(); }

    Engine::Ref<Engine::RectTransform> _rectNode;
    Engine::Ref<Engine::Collider2D> _collider;
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Brannock::UI
