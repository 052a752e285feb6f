#pragma once

#include <glm/vec2.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Bounds.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/IChildControlDetectable.h"
#include "UIFramework/Interfaces/IHoldable.h"

namespace Brannock::UI {

class Handle;

// Maps the held pointer's position along the slider's own axis (rotated in the plane with it) to
// a value in 0..1. Also takes the touches that go down on its handle.
class BaseSlider : public Element, public IHoldable, public IChildControlDetectable {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    BaseSlider() = default;
    // A copy starts without handlers.
    BaseSlider(const BaseSlider& other)
        : Element(other), Type(other.Type), _handle(other._handle), _value(other._value) {}
    ~BaseSlider() override;

    Direction Type = Direction::Horizontal;
    // With the stored value.
    Engine::Event<float> Changed;

    Brannock::UI::Handle* Handle() const { return _handle.Get(); }
    void SetHandle(Brannock::UI::Handle* handle) { _handle = handle; }

    float Value() const { return _value; }
    // Stores ValueOnChange(value) and raises Changed on every write.
    void SetValue(float value);
    // The handle's grab offset, (0, 0) without a handle.
    glm::vec2 HandleOffset() const;
    void UpdateBounds();

    // Radians, in double precision.
    static double RotateX(const glm::vec2& v, double angle);
    static double RotateY(const glm::vec2& v, double angle);

    void OnDown(const InputPoint&) override {}
    void OnHold(const InputPoint& input) override;
    void OnRelease(const InputPoint&) override {}

    // Fields: Type, Handle, _value.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    // The active track, in local units.
    virtual glm::vec2 ActiveSize() = 0;
    // Runs when the object is created.
    virtual void OnSliderCreated() { UpdateBounds(); }
    // The value to store for a raw one.
    virtual float ValueOnChange(float value) = 0;

    void Awake() override;

    Engine::Ref<Brannock::UI::Handle> _handle;
    Engine::Bounds _bounds;
    float _value = 0;
};

}  // namespace Brannock::UI
