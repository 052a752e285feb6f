/*
 * Turns stick input into the player's motion and hands other work to companion components. Input
 * events set the movement vector; ManualUpdate eases the magnitude towards its length and derives
 * the speed; ManualFixedUpdate applies speed and direction to the physics body. Neither update
 * does anything until Init has run. OnInit adds companions to the world in a fixed order, because
 * the carry controller must be listening before the skin loads. A companion may be missing: its
 * work is then skipped or a neutral value is used.
 */
#include "Scripts/Core/Character/MainCharacterController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Core/Character/CharacterAnimatorController.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Character/CharacterSkinController.h"
#include "Scripts/Core/Character/CharacterVehicleController.h"
#include "Scripts/Core/Character/CollectorController.h"
#include "Scripts/Core/Character/StepsDetector.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Core/Detectors/CollectedTriggerDetector.h"
#include "Scripts/Core/Detectors/RepairTriggerDetector.h"
#include "Scripts/Core/Jobs/BaseJobActor.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinService.h"
#include "UIFramework/Camera/CameraManager.h"
#include "World/IWorld.h"

namespace Geartide {
namespace {
// The layer whose UI camera is the world camera.
constexpr int WorldCameraLayer = 7;
}  // namespace

MainCharacterController::MainCharacterController() = default;

// Beyond the bases only the companions and the easing are copied. The stick and the subscriptions
// are not, so a copy needs its own Init.
MainCharacterController::MainCharacterController(const MainCharacterController& other)
    : IActor(other), BaseJobUnit(other), IMainCharacter(other), _companions(other._companions), _movementEase(other._movementEase) {}

Engine::AnimationCurve MainCharacterController::DefaultMovementEase() {
    // Maps the stick's magnitude to a speed. The keys lie on a line of 10 per unit: 0.25 gives
    // 2.5, 0.5 gives 5 and 1 gives 10.
    return Engine::AnimationCurve({{0, 0, 0, 0}, {0.25f, 2.5f, 0, 0}, {0.5f, 5, 0, 0}, {1, 10, 0, 0}});
}

void MainCharacterController::Init(Stick* stick) {
    _stickController = stick;
    // The handler captures this, so the subscription is kept in a member and Dispose ends it.
    if (stick) _stickSubscription = stick->InputHandled.Subscribe([this](const InputData& input) { OnInputHandled(input); });
    SetMagnitude(0);
    _workSpeed = 1;
    // Opens the two update methods, which return early until then.
    Initialized = true;
}

void MainCharacterController::SetPosition(const glm::vec3& position) {
    if (auto* body = _companions.body.Get()) body->MovePosition(position);
}

void MainCharacterController::SetRotation(const glm::quat& rotation) {
    if (auto* body = _companions.body.Get()) body->MoveRotation(rotation);
}

// The zero that this and the next two methods return without a skin holds the player still: the
// magnitude does not ease and the velocity is multiplied by 0. The same holds until the first skin
// has delivered its tuning.
float MainCharacterController::RotationSpeed() const {
    const auto* skin = _companions.skin.Get();
    return skin ? skin->RotationSpeed() : 0;
}
float MainCharacterController::MovementSpeedLerp() const {
    const auto* skin = _companions.skin.Get();
    return skin ? skin->MovementSpeedLerp() : 0;
}
float MainCharacterController::SpeedMultiplier() const {
    const auto* skin = _companions.skin.Get();
    return skin ? skin->SpeedMultiplier() : 0;
}

void MainCharacterController::SetMagnitude(float magnitude) {
    // Tiny changes are dropped, which spares the animator a call on each frame. Easing therefore
    // ends a little short of its target: with a step factor of 0.1, a fall towards 0 stops once
    // the magnitude is below 0.01.
    if (std::fabs(magnitude - _magnitude) < 0.001f) return;
    _magnitude = magnitude;
    if (auto* animator = _companions.animator.Get()) animator->ChangeMoveSpeed(magnitude);
}

Engine::Camera* MainCharacterController::Camera() {
    // Looked up again only while the stored reference is empty.
    if (!_camera) _camera = Brannock::UI::CameraManager::GetCamera(WorldCameraLayer, false);
    return _camera.Get();
}

glm::vec3 MainCharacterController::Position() const {
    const auto* body = _companions.body.Get();
    // The physics body's position comes first, and the transform serves only without a body.
    return body ? body->Position() : Transform()->Position();
}

// The repair-speed bonus speeds the player's work up: base × (1 + bonus), as the radius bonuses
// of the same skills grow theirs.
float MainCharacterController::WorkSpeed() const { return _workSpeed + _workSpeed * _workBonusSpeed; }

// The repair animation plays only while the player works at a repair; other places leave it off.
void MainCharacterController::OnJobStarted(BaseJobActor* job) {
    BaseJobUnit::OnJobStarted(job);
    // A missing job or one that is no repair switches the animation off, so moving on to another
    // place also ends a repair animation still running.
    if (auto* animator = _companions.animator.Get()) animator->SwitchRepair(job && job->IsRepair());
    if (job) job->StartSound();
}

void MainCharacterController::OnJobFinished(BaseJobActor* job) {
    BaseJobUnit::OnJobFinished(job);
    if (auto* animator = _companions.animator.Get()) animator->SwitchRepair(false);
    if (job) job->StopSound();
}

bool MainCharacterController::IsHoldingRightType(CarriableType type) const {
    const auto* carry = _companions.carry.Get();
    return carry && carry->IsHoldingRightType(type);
}

void MainCharacterController::IncreaseTransferedProductsAmount(float amount) {
    // The amount replaces the earlier bonus capacity instead of adding to it, and its fraction is
    // cut off: 2.7 gives 2.
    if (auto* carry = _companions.carry.Get()) carry->IncreaseTransferedProductsAmount(amount);
}

void MainCharacterController::IncreasesCollectionRadiusPercent(float fraction) {
    if (auto* detector = _companions.collectedDetector.Get()) detector->UpdateColliderSize(fraction);
}

void MainCharacterController::IncreasesRepairRadiusPercent(float fraction) {
    if (auto* detector = _companions.repairDetector.Get()) detector->UpdateColliderSize(fraction);
}

void MainCharacterController::LockInput(std::vector<InputState> states) {
    Stick* stick = _stickController.Get();
    if (!stick) return;
    stick->Lock(std::move(states));
    // Otherwise the last held direction would stay in force until another input event changed it,
    // and the player would walk on.
    _movementVector = glm::vec3(0);
}

void MainCharacterController::UnlockInput() {
    // Unlocking is a lock with an empty list of states.
    if (Stick* stick = _stickController.Get()) stick->Lock({});
}

void MainCharacterController::OnInputHandled(const InputData& input) {
    // Press clears the vector just as release does, so a touch starts to move the player only with
    // its first Hold. None leaves the vector unchanged.
    switch (input.State) {
        case InputState::Press:
        case InputState::UnPress: _movementVector = glm::vec3(0); break;
        case InputState::Hold: _movementVector = CameraRelative(input.Touch); break;
        case InputState::None: break;
    }
    // Raised after the vector is updated, so listeners already find the new movement in place.
    InputHandled.Raise(input);
}

// The camera's yaw and roll without its pitch, so a tilted camera walks the player along the
// ground just as a level one does; the last orientation holds while there is no camera.
glm::vec3 MainCharacterController::CameraRelative(const glm::vec2& touch) {
    if (Engine::Camera* camera = Camera()) {
        const Engine::Transform& t = *camera->GetTransform();
        glm::vec3 angles = Engine::MathUtil::ToEuler(t.Rotation());
        angles.x = 0;
        _cameraRotation = angles;
        // The camera's position has no effect on the result: the stick's vector is multiplied with
        // a fourth component of 0, so only the rotation counts.
        _cameraMatrix = glm::translate(glm::mat4(1), t.Position()) * glm::toMat4(Engine::MathUtil::Euler(angles));
    }
    // A rolled camera (one blending between shots) tilts the vector off the ground: laid back on
    // it at the stick's deflection, the player never climbs into the air.
    glm::vec3 v(_cameraMatrix * glm::vec4(touch.x, 0, touch.y, 0));
    // Measured before the height is removed, to restore the deflection afterwards. A vector (0.3,
    // 0.4, 0) has length 0.5 and ground length 0.3; scaled by 0.5 / 0.3 it becomes (0.5, 0, 0).
    const float length = glm::length(v);
    v.y = 0;
    const float ground = glm::length(v);
    // A vector that is zero or points straight up has no direction on the ground, and the test
    // also avoids a division by zero.
    return ground > 0.00001f ? v * (length / ground) : glm::vec3(0);
}

float MainCharacterController::VehicleSpeedBonus() const {
    const auto* vehicle = _companions.vehicle.Get();
    return vehicle ? vehicle->MoveSpeedBonus : 0;
}

void MainCharacterController::ManualUpdate(float dt) {
    if (!Initialized) return;
    // The clamp keeps a long frame from overshooting: a lerp of 10 and a dt of 0.2 give 2, which
    // becomes 1 and lands on the target.
    const float t = std::clamp(MovementSpeedLerp() * dt, 0.0f, 1.0f);
    SetMagnitude(_magnitude + (glm::length(_movementVector) - _magnitude) * t);
    // Derived from the eased magnitude, so the speed falls gradually after the stick is released.
    // With the default easing, a magnitude of 0.5 gives 5, and a vehicle bonus of 0.2 raises it to
    // 6.
    _speed.SetValue(_movementEase.Evaluate(_magnitude) * (1 + VehicleSpeedBonus()));
    if (auto* steps = _companions.steps.Get()) steps->ManualUpdate(dt);
}

void MainCharacterController::ManualFixedUpdate(float dt) {
    if (!Initialized) return;
    Engine::Rigidbody* body = _companions.body.Get();
    if (!body) return;
    const float length = glm::length(_movementVector);
    // Only the direction is taken, because the deflection is already in Speed() and would
    // otherwise count twice. A zero vector stops the body at the next fixed step, even while the
    // speed is still easing down.
    const glm::vec3 direction = length > 0.00001f ? _movementVector / length : glm::vec3(0);
    // The step length is part of the product, so the skin's multiplier belongs to a given fixed
    // step: speed 5, multiplier 50 and a step of 0.02 give a velocity of 5.
    body->SetLinearVelocity(direction * Speed() * SpeedMultiplier() * dt);
    // Compares the squared length, so the limit is a deflection of about 0.03. Below it the player
    // keeps the present heading, as there is no clear direction to look in.
    if (glm::dot(_movementVector, _movementVector) > 0.001f) {
        const glm::quat look = Engine::MathUtil::LookRotation(_movementVector, glm::vec3(0, 1, 0));
        body->MoveRotation(Engine::MathUtil::Lerp(Transform()->Rotation(), look, RotationSpeed() * dt));
    }
}

void MainCharacterController::OnSkinChanged() {
    const auto* service = Tools::Services::Get<SkinService>();
    const auto* config = service ? service->SkinConfig() : nullptr;
    // The skin's passive income is in per cent: 5 gives a factor of 1.05, and without a config the
    // factor is 1.
    IncomeFactor.SetValue(1 + (config ? config->PassiveIncome() : 0) * 0.01f);
}

void MainCharacterController::OnCarryControllerStateChanged(bool carrying) {
    if (auto* animator = _companions.animator.Get()) animator->SetIsCarrying(carrying);
}

Engine::Task<void> MainCharacterController::OnInit(Brannock::IWorld& world) {
    if (auto* carry = _companions.carry.Get()) {
        const auto* configs = Tools::Services::Get<ConfigsService>();
        const auto constants = configs ? configs->Get<Configs::ConstantsConfig>() : nullptr;
        // The capacity is set before the controller joins the world; without the constants it is
        // 0.
        carry->Init(constants ? constants->CharacterTransferAmount() : 0);
        _carrySubscription = carry->StateChanged.Subscribe([this](bool carrying) { OnCarryControllerStateChanged(carrying); });
        co_await world.AddActor(carry);
    }
    if (auto* skin = _companions.skin.Get()) {
        // Subscribed before the skin controller is added, because its first load already raises
        // SkinChanged, which sets the income factor.
        _skinSubscription = skin->SkinChanged.Subscribe([this] { OnSkinChanged(); });
        co_await world.AddActor(skin);
    }
    if (auto* collector = _companions.collector.Get()) co_await world.AddActor(collector);
    if (auto* animator = _companions.animator.Get()) co_await world.AddActor(animator);
    if (auto* vehicle = _companions.vehicle.Get()) co_await world.AddActor(vehicle);
    if (auto* tooltips = _companions.tooltipActivator.Get()) co_await world.AddActor(tooltips);
}

void MainCharacterController::Dispose() {
    // Cleared first, so that the updates do nothing from here on.
    Initialized = false;
    _stickSubscription.Reset();
    _carrySubscription.Reset();
    // Companions are taken out only if this actor is in a world itself.
    if (World) {
        if (auto* skin = _companions.skin.Get()) World->RemoveActor(skin);
        if (auto* collector = _companions.collector.Get()) World->RemoveActor(collector);
        if (auto* carry = _companions.carry.Get()) World->RemoveActor(carry);
        if (auto* tooltips = _companions.tooltipActivator.Get()) World->RemoveActor(tooltips);
    }
    BaseJobUnit::Dispose();
}

// The quoted names are keys of the template data and must match it, whatever the members are
// called: _rigidbody fills body.
void MainCharacterController::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseJobUnit::ReadFields(fields, reader);
    reader.ReadRef(fields, "_collider", _companions.collider);
    reader.ReadRef(fields, "_rigidbody", _companions.body);
    reader.Read(fields, "_movementEase", _movementEase);
    reader.ReadRef(fields, "_collectorController", _companions.collector);
    reader.ReadRef(fields, "_skinController", _companions.skin);
    reader.ReadRef(fields, "_carryController", _companions.carry);
    reader.ReadRef(fields, "_animatorController", _companions.animator);
    reader.ReadRef(fields, "_vehicleController", _companions.vehicle);
    reader.ReadRef(fields, "_collectedTriggerDetector", _companions.collectedDetector);
    reader.ReadRef(fields, "_repairTriggerDetector", _companions.repairDetector);
    reader.ReadRef(fields, "_stepsDetector", _companions.steps);
    reader.ReadRef(fields, "_tooltipActivator", _companions.tooltipActivator);
}

void MainCharacterController::RemapReferences(const Engine::ReferenceMap& map) {
    BaseJobUnit::RemapReferences(map);
    auto& c = _companions;
    // Lists the same references that ReadFields fills, so a new companion has to be added in both
    // places.
    map.Remap(c.collider, c.body, c.collector, c.skin, c.carry, c.animator, c.vehicle, c.collectedDetector,
              c.repairDetector, c.steps, c.tooltipActivator);
}

}  // namespace Geartide
