#pragma once

#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "UIFramework/Control/Slider/BaseSlider.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/IHoldable.h"

namespace Engine {
class Camera;
}

namespace Brannock::UI {

class Image;

// A slider's knob: remembers where it was grabbed, so that dragging it does not make it jump.
class Handle : public Element, public IHoldable {
    ENGINE_COMPONENT(Handle)

public:
    Handle() = default;
    Handle(const Handle& other) : Element(other), _minDimensions(other._minDimensions) {}
    ~Handle() override;

    float MinDimensions() const { return _minDimensions; }
    void SetMinDimensions(float value) { _minDimensions = value; }

    // From the handle's position to the grabbed point, in world units; (0, 0) when not held.
    const glm::vec2& TouchOffset() const { return _touchOffset; }
    void SetTouchOffset(const glm::vec2& offset) { _touchOffset = offset; }

    // The length along the orientation's axis, at least the minimum; nothing without an image.
    void UpdateSize(float size, BaseSlider::Direction orientation);

    // Without a camera drawing its layer when it was created, the camera is looked up again at
    // the down; with none then, the offset stays (0, 0).
    void OnDown(const InputPoint& input) override;
    void OnHold(const InputPoint&) override {}
    void OnRelease(const InputPoint&) override { _touchOffset = {0, 0}; }

    // Fields: _minDimensions.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void Awake() override;

private:
    float _minDimensions = 0;
    Engine::Ref<Image> _image;
    Engine::Ref<Engine::Camera> _targetCamera;
    glm::vec2 _originSize{0, 0};
    glm::vec2 _originDimensions{0, 0};
    glm::vec2 _touchOffset{0, 0};
};

}  // namespace Brannock::UI
