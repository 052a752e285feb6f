/*
 * Adds timed tips, a following camera shot and a special look to the common visitor. OnSetData
 * reads the drop settings, the move to the car starts the shot and lets OnUpdate drop tips, and
 * the client's leaving ends the shot.
 */
#include "Scripts/Core/Visitors/VipVisitorActor.h"

#include <cmath>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Currency/GameResource.h"
#include "World/IWorld.h"

namespace Geartide::Core::Visitors {

using Systems::CameraSystem::CameraWorkActor;

// Only the look is copied; timer, drop settings and camera shot start empty, so two visitors never
// share a shot.
VipVisitorActor::VipVisitorActor(const VipVisitorActor& other)
    : IActor(other), IPoolable(other), VisitorActor(other), _vfx(other._vfx) {}

VipVisitorActor::~VipVisitorActor() = default;

// In the default rounding mode a tie goes to the even number: 2.5 gives 2 and 3.5 gives 4.
int32_t VipVisitorActor::RoundBucks(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

void VipVisitorActor::OnSetData() {
    SetState(ClientState::InQueue);
    const auto& params = VisitorConfig()->Params();
    _cooldown = params.Item(CooldownKey);
    _bucksAmount = RoundBucks(params.Item(AmountKey));
}

void VipVisitorActor::OnUpdate(float deltaTime) {
    if (State() != ClientState::MoveToCar) return;
    // Not reset between visits from the pool: a later visit drops sooner.
    if (_currentTime >= _cooldown) {
        DropTips(GameResource(_bucksAmount, Currency::Bucks));
        // Subtracting keeps the overshoot: with a cooldown of 2 and a time of 2.3, 0.3 counts
        // towards the next drop.
        _currentTime -= _cooldown;
    } else {
        _currentTime += deltaTime;
    }
}

void VipVisitorActor::OnSetState() {
    if (State() != ClientState::MoveToCar || !World) return;
    CameraWorkActor::Data data;
    data.ManualElapse = true;
    data.Target = GetTransform();
    data.CanBeInterrupted = true;
    // Ends an earlier shot first, since the assignment below would lose the pointer needed to
    // dispose it.
    DisposeShot();
    _cameraWorkActor = CameraWorkActor::Queue(*World, std::make_shared<CameraWorkActor>(std::move(data)));
}

void VipVisitorActor::OnClientLeft() { DisposeShot(); }

void VipVisitorActor::DisposeShot() {
    // A shot that has already elapsed is only let go, not disposed.
    if (_cameraWorkActor && !_cameraWorkActor->IsElapsed()) _cameraWorkActor->Dispose();
    _cameraWorkActor.reset();
}

Engine::Task<void> VipVisitorActor::SetSkin(AssetReference reference, bool isMale) {
    Engine::Ref<VipVisitorActor> self(this);
    co_await VisitorActor::SetSkin(std::move(reference), isMale);
    if (!self || GetSceneObject()->Layer() == PreviewLayer) co_return;
    if (Engine::Animator* animator = Animator.Get()) _vfx.Init(*animator->GetTransform(), true);
}

void VipVisitorActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    VisitorActor::ReadFields(fields, reader);
    if (auto vfx = fields.find("_vfx"); vfx != fields.end()) _vfx.ReadFields(*vfx, reader);
}

}  // namespace Geartide::Core::Visitors
