#pragma once

#include "UIFramework/Element/Element.h"

namespace Brannock::UI {

// An element that keeps its 2D collider on its rect, so that the pointer hits exactly the
// visible rect: sized when it wakes and whenever the rect's dimensions change.
class TouchableElement : public Element {
    ENGINE_COMPONENT(TouchableElement)

public:
    enum class ColliderType { None = 0, Box = 1, Circle = 2, Capsule = 3 };

    TouchableElement() = default;
    TouchableElement(const TouchableElement& other) = default;
    ~TouchableElement() override;

    // The stored kind; the sizing goes by the collider actually on the object.
    ColliderType CurrentCollider() const { return _currentColliderType; }
    bool AutoColliderSizing() const { return _autoColliderSizing; }
    void SetAutoColliderSizing(bool on) { _autoColliderSizing = on; }

    // Fields: _currentColliderType (0..3), _autoColliderSizing.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void Awake() override;
    void OnRectSizeChanged() override;

private:
    void SizeCollider();

    ColliderType _currentColliderType = ColliderType::None;
    bool _autoColliderSizing = true;
};

}  // namespace Brannock::UI
