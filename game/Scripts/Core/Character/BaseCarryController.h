#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Core/Character/CarriableObjectActor.h"
#include "World/SceneActor.h"

namespace Geartide {

// The visible stack of carried items on a bone of the carrier's model, bottom first. Items are
// thrown in along an arc, restacked when one is taken out, and moved whole to another holder when
// the carrier's model changes.
class BaseCarryController : public Brannock::SceneActor {
public:
    // True when the stack becomes non-empty, false when it becomes empty.
    Engine::Event<bool> StateChanged;
    // Extra capacity from the carry-amount skill.
    int32_t BonusCapacity = 0;

    void Init(int32_t capacity);
    int32_t Capacity() const { return _capacity + BonusCapacity; }
    int32_t CarriedItemsCount() const { return static_cast<int32_t>(_items.size()); }
    bool CanCarry() const { return CarriedItemsCount() < Capacity(); }
    // The top item, left in the stack; nothing when empty.
    CarriableObjectActor* TopObject() const;
    // The items, bottom first.
    std::vector<CarriableObjectActor*> Items() const;

    Engine::SceneObject* Container() const { return _container.Get(); }
    Engine::Animator* GetAnimator() const { return _animator.Get(); }
    const std::string& TargetBonePath() const { return _targetBonePath; }
    void SetTargetBonePath(std::string path) { _targetBonePath = std::move(path); }
    void SetAnimationCurve(Engine::AnimationCurve curve) { _animationCurve = std::move(curve); }

    // Whether a progress pad may fill for this carrier now.
    virtual bool CanStartProgress() const = 0;

    // Gives the animator the controller and moves the stack onto the bone at the target path below
    // the animator's object (the animator's object itself when the path finds nothing).
    void SetupAnimator(Engine::Animator* animator, std::shared_ptr<Engine::AnimatorController> controller);
    // Moves every item onto the holder at once, keeping their order.
    void SetContainer(Engine::SceneObject* container);

    // Throws the item onto the stack. Capacity is the caller's to check.
    virtual void Add(CarriableObjectActor* item);
    // Takes out the lowest item of the type and restacks the rest; the caller owns it. Nothing
    // when no item is of that type.
    CarriableObjectActor* GetObjet(CarriableType type);
    // Takes out the top item; the caller owns it. Nothing when empty.
    CarriableObjectActor* GetTopObject();
    bool HasObject(CarriableType type) const;
    bool IsHoldingRightType(CarriableType type) const { return HasObject(type); }

    // Throws an item that left the stack to `to` and gives it back to the core pool when it lands.
    Engine::Tween ThrowObject(CarriableObjectActor* item, Engine::SceneObject* to);

    void Dispose() override;

    // Fields: _targetBonePath, _animationCurve.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    BaseCarryController() = default;
    BaseCarryController(const BaseCarryController& other)
        : IActor(other), SceneActor(other), _targetBonePath(other._targetBonePath),
          _animationCurve(other._animationCurve), _capacity(other._capacity) {}

    // The kind's own set-up, called by Init.
    virtual void OnInit() = 0;

private:
    // The local height of the item in the stack: the heights of the items below it plus half its
    // own; an item not in the stack yet goes on top. Taken from the stack itself, never from where
    // the items below are, which may still be on their way.
    float CalculatePositionY(const CarriableObjectActor& item) const;
    void Carry(CarriableObjectActor& item, bool animated);
    void Restack();
    void Remove(std::size_t index);
    // The arc to `to`'s local point (0, h + positionY, 0): eased by the curve, turning towards `to`
    // plus the offset, with the scale following from a quarter of the way.
    Engine::Tween PlayThrowAnimation(CarriableObjectActor& item, Engine::SceneObject& to, float positionY,
                                     float duration, float arcHeight, float scaleFactor,
                                     const glm::vec3& rotationOffset);

    std::string _targetBonePath;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<Engine::Ref<CarriableObjectActor>> _items;
    Engine::Ref<Engine::Animator> _animator;
    int32_t _capacity = 0;
    Engine::Ref<Engine::SceneObject> _container;
};

}  // namespace Geartide
