/*
 * Keeps an ordered stack of carried items and animates them on and off a holder object. Add starts
 * a flight and then appends the item, while GetObjet and GetTopObject take one out, after which
 * ThrowObject can send it elsewhere. Heights are computed from the order and sizes in _items, not
 * from where the items currently are, so flights and removals may overlap. Each flight is a tween
 * targeted at the item's scene object, and that is how later steps find and stop it. StateChanged
 * is raised only by adding and taking out, not by a change of holder.
 */
#include "Scripts/Core/Character/BaseCarryController.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "ObjectPool/Pool.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Pool/CorePool.h"

namespace Geartide {
namespace {

constexpr float CarryDuration = 0.4f;
constexpr float CarryArcHeight = 1.3f;
constexpr float ThrowDuration = 0.3f;
constexpr float ThrowArcHeight = 0.6f;
// A factor on the goal's local scale, not on the item's own.
constexpr float ThrowScale = 0.6f;
constexpr float ThrowLift = 0.7f;

// Height over the arc's eased time: up from 0.8 of the top, over it, and down to the goal.
Engine::AnimationCurve ArcCurve(float height) {
    // The keys pair eased time with height: for 1.3 that is 1.04 at 0, 1.3 at 0.4, 0.52 at 0.8 and
    // 0 at 1. The last key has to be 0, or the item would end its flight above its place.
    return Engine::AnimationCurve({{0, 0.8f * height, 0, 0}, {0.4f, height, 0, 0}, {0.8f, 0.4f * height, 0, 0}, {1, 0, 0, 0}});
}

}  // namespace

void BaseCarryController::Init(int32_t capacity) {
    // Stored before OnInit so that a derived class can already read Capacity() in its set-up.
    _capacity = capacity;
    OnInit();
}

CarriableObjectActor* BaseCarryController::TopObject() const { return _items.empty() ? nullptr : _items.back().Get(); }

std::vector<CarriableObjectActor*> BaseCarryController::Items() const {
    std::vector<CarriableObjectActor*> items;
    for (const auto& item : _items) items.push_back(item.Get());
    return items;
}

void BaseCarryController::SetupAnimator(Engine::Animator* animator, std::shared_ptr<Engine::AnimatorController> controller) {
    _animator = animator;
    // A null animator only clears the reference; the holder and the items on it stay as they are.
    if (!animator) return;
    animator->SetRuntimeAnimatorController(std::move(controller));
    Engine::Transform* bone = animator->GetTransform()->Find(_targetBonePath);
    SetContainer(bone ? bone->GetSceneObject() : animator->GetSceneObject());
}

void BaseCarryController::SetContainer(Engine::SceneObject* container) {
    _container = container;
    std::vector<Engine::Ref<CarriableObjectActor>> items;
    // The stack is emptied first and refilled one by one, so each Carry measures just the items
    // already moved. Without the swap, appending would also grow the vector being walked.
    // References whose item is gone are dropped on the way.
    items.swap(_items);
    for (auto& item : items) {
        if (!item) continue;
        Carry(*item, false);
        _items.push_back(item);
    }
}

float BaseCarryController::CalculatePositionY(const CarriableObjectActor& item) const {
    float below = 0;
    for (const auto& ref : _items) {
        const CarriableObjectActor* stacked = ref.Get();
        if (stacked == &item) break;
        if (stacked) below += stacked->Size().y;
    }
    return below + item.Size().y / 2;
}

void BaseCarryController::Carry(CarriableObjectActor& item, bool animated) {
    Engine::SceneObject& object = *item.GetSceneObject();
    // Ends any earlier flight, which would otherwise keep moving the item against the placement
    // below.
    Engine::Tweens::Kill(object);
    Engine::SceneObject* container = _container.Get();
    if (container) Brannock::SceneObjectExtensions::SetLayerRecursive(object, container->Layer());
    const float y = CalculatePositionY(item);
    if (container && animated) {
        // The flight can outlast both the carrier and the item, so the callback holds references
        // and checks them on landing instead of capturing raw pointers.
        Engine::Ref<BaseCarryController> self(this);
        Engine::Ref<CarriableObjectActor> carried(&item);
        PlayThrowAnimation(item, *container, y, CarryDuration, CarryArcHeight, 1, glm::vec3(0)).OnComplete([self, carried] {
            BaseCarryController* carrier = self.Get();
            CarriableObjectActor* landed = carried.Get();
            if (!carrier || !landed || !carrier->_container) return;
            SceneObjectExtension::SetupToParent(*landed->GetSceneObject(), *carrier->_container);
            // Where the stack has it now: one taken out from under it meanwhile left room.
            landed->Transform()->SetLocalPosition(glm::vec3(0, carrier->CalculatePositionY(*landed), 0));
        });
    } else if (container) {
        SceneObjectExtension::SetupToParent(object, *container);
        item.Transform()->SetLocalPosition(glm::vec3(0, y, 0));
    }
    // Runs when the item is picked up; in the animated case that is the start of the flight, not
    // the landing.
    item.OnCarry();
}

Engine::Tween BaseCarryController::PlayThrowAnimation(CarriableObjectActor& item, Engine::SceneObject& to, float positionY,
                                                      float duration, float arcHeight, float scaleFactor,
                                                      const glm::vec3& rotationOffset) {
    Engine::Ref<Engine::Transform> view(item.Transform());
    Engine::Ref<Engine::Transform> goal(to.GetTransform());
    // Shared by the getter, the setter and the update callback, which all outlive this call.
    auto time = std::make_shared<float>(0.0f);
    auto move = Engine::Tweens::To([time] { return *time; }, [time](float v) { *time = v; }, 1, duration)
                    .SetEase(Engine::Ease::Linear)
                    .OnUpdate([view, goal, time, positionY, rotationOffset, curve = _animationCurve,
                               arc = ArcCurve(arcHeight)] {
                        Engine::Transform* v = view.Get();
                        Engine::Transform* g = goal.Get();
                        if (!v || !g) return;
                        const float e = curve.Evaluate(*time);
                        const float h = arc.Evaluate(e);
                        // Worked out anew on each update, so the flight follows a goal that moves
                        // or turns.
                        const glm::vec3 target = g->TransformPoint(glm::vec3(0, h + positionY, 0));
                        const glm::quat turn = Engine::MathUtil::Euler(g->EulerAngles() + rotationOffset);
                        v->SetRotation(Engine::MathUtil::Lerp(v->Rotation(), turn, *time));
                        const glm::vec3 from = v->Position();
                        // Moves from the current position, not from the start, so e is the share
                        // of the remaining distance covered in this update: 2 units away, an e of
                        // 0.5 leaves 1, and a following 0.6 leaves 0.4. The item reaches the goal
                        // exactly only if the curve ends at 1.
                        v->SetPosition(from + (target - from) * std::clamp(e, 0.0f, 1.0f));
                    });
    auto scale = Engine::TransformTweens::Scale(*item.Transform(), to.GetTransform()->LocalScale() * scaleFactor,
                                                0.65f * duration)
                     .SetEase(Engine::Ease::Linear);
    auto sequence = Engine::Tweens::NewSequence();
    // The scale runs from 0.25 to 0.90 of the duration, which for 0.4 seconds is 0.1 to 0.36, so
    // it is done before landing. The target set here is what lets Tweens::Kill on the scene object
    // stop the whole sequence.
    sequence.Append(move).Insert(0.25f * duration, scale).SetTarget(item.GetSceneObject());
    return sequence;
}

void BaseCarryController::Add(CarriableObjectActor* item) {
    if (!item) return;
    // Must come before the append: the item's height is then the sum of everything already
    // stacked.
    Carry(*item, true);
    _items.emplace_back(item);
    // A size of 1 after the append means the stack was empty before, so further items raise
    // nothing.
    if (_items.size() == 1) StateChanged.Raise(true);
}

// Needs a valid index. It neither restacks nor raises StateChanged; both are left to the callers.
// Stopping the flight keeps a removed item from being parented to the holder later.
void BaseCarryController::Remove(std::size_t index) {
    CarriableObjectActor* item = _items[index].Get();
    if (item) Engine::Tweens::Kill(*item->GetSceneObject());
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
}

CarriableObjectActor* BaseCarryController::GetObjet(CarriableType type) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        CarriableObjectActor* item = _items[i].Get();
        if (!item || item->Type() != type) continue;
        Remove(i);
        // Comes before the event, so listeners find the remaining items already in place.
        Restack();
        if (_items.empty()) StateChanged.Raise(false);
        return item;
    }
    return nullptr;
}

CarriableObjectActor* BaseCarryController::GetTopObject() {
    if (_items.empty()) return nullptr;
    CarriableObjectActor* item = _items.back().Get();
    // No restack is needed, since nothing lies above the top item.
    Remove(_items.size() - 1);
    if (_items.empty()) StateChanged.Raise(false);
    return item;
}

bool BaseCarryController::HasObject(CarriableType type) const {
    return std::any_of(_items.begin(), _items.end(), [type](const auto& item) { return item && item->Type() == type; });
}

void BaseCarryController::Restack() {
    float height = 0;
    const Engine::SceneObject* container = _container.Get();
    for (const auto& ref : _items) {
        CarriableObjectActor* item = ref.Get();
        if (!item) continue;
        const float size = item->Size().y;
        // One still on its way is not on the holder yet: it lands at its new height.
        if (container && item->Transform()->Parent() == container->GetTransform()) {
            glm::vec3 p = item->Transform()->LocalPosition();
            p.y = height + size / 2;
            item->Transform()->SetLocalPosition(p);
        }
        // Counted for items still in flight as well, so those above leave room for them.
        height += size;
    }
}

Engine::Tween BaseCarryController::ThrowObject(CarriableObjectActor* item, Engine::SceneObject* to) {
    if (!item || !to) return {};
    Engine::Tweens::Kill(*item->GetSceneObject());
    // Turns the item by up to 180 either way on each axis, relative to the goal's rotation.
    const glm::vec3 offset = Engine::Random::OnUnitSphere() * 180.0f;
    Engine::Ref<CarriableObjectActor> thrown(item);
    return PlayThrowAnimation(*item, *to, to->GetTransform()->Position().y + ThrowLift, ThrowDuration, ThrowArcHeight,
                              ThrowScale, offset)
        .OnComplete([thrown] {
            if (CarriableObjectActor* landed = thrown.Get()) Brannock::ObjectPool::CorePool::Release(*landed);
        });
}

void BaseCarryController::Dispose() {
    _animator = nullptr;
    SceneActor::Dispose();
}

void BaseCarryController::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_targetBonePath", _targetBonePath);
    reader.Read(fields, "_animationCurve", _animationCurve);
}

}  // namespace Geartide
