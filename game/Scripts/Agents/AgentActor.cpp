/*
 * Drives a walking agent frame by frame: Move stores a target, and ManualUpdate ramps the speed,
 * steers the navigation agent and checks for arrival. IsMoving links the parts, as it picks the
 * ramp's aim and is changed through SwitchMoveState, which calls the movement hook. A view is
 * loaded asynchronously and brings the animator, so code that feeds the animator tests for it
 * first. Idle poses run on a chain of one-shot timers, each of which sets a pose and starts the
 * next.
 */
#include "Scripts/Agents/AgentActor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/MaterialField.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Character/SkinModelLoading.h"
#include "Scripts/Core/GameTimer.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/AgentSkinConfig.h"
#include "Scripts/Skins/SkinsViewConfig.h"
#include "World/IWorld.h"

namespace Geartide {

// A copy is a new agent: the tuning, none of the state.
AgentActor::AgentActor(const AgentActor& other)
    : BaseJobUnit(other),
      IUpdate(other),
      _agent(other._agent),
      _maxSpeed(other._maxSpeed),
      _accelerationMultiplier(other._accelerationMultiplier),
      _slowMultiplier(other._slowMultiplier),
      _skinMaterial(other._skinMaterial) {}

AgentActor::~AgentActor() = default;

void AgentActor::OnAwake() {
    _loadService = Tools::Services::Get<LoadService>();
    if (auto* agent = Agent()) {
        // ManualUpdate writes the speed itself each frame, so the ramp begins from a standstill.
        agent->SetSpeed(0);
        agent->SetAcceleration(10);
    }
    // The tuned value is only the starting point: owners overwrite MaxSpeed, and _maxSpeed stays
    // as it was read.
    MaxSpeed = _maxSpeed;
    // Not awaited: SetSkin loads the config itself if it is still absent by then.
    LoadConfig().Forget();
}

Engine::Task<void> AgentActor::LoadConfig() {
    auto* configs = Tools::Services::Get<ConfigsService>();
    // Ends quietly without a configs service and leaves _skinsViewConfig null; SetSkin turns that
    // into an exception.
    if (!configs) co_return;
    auto config = co_await configs->GetAsync<SkinsViewConfig>();
    _skinsViewConfig = std::move(config);
}

void AgentActor::OnDestroy() {
    StopTimer();
    // Timers that were replaced rather than stopped can still be running, and their handlers hold
    // this agent's address.
    for (auto& timer : _oldTimers)
        if (timer->IsStarted()) timer->Break();
}

void AgentActor::Init(const glm::vec3& spawnPosition) {
    auto* agent = Agent();
    agent->SetEnabled(true);
    agent->SetIsStopped(false);
    SpawnPosition = spawnPosition;
    agent->Warp(spawnPosition);
}

void AgentActor::SetPosition(const glm::vec3& position) { Agent()->Warp(position); }

void AgentActor::Move(const glm::vec3& targetPosition, Action completeAction) {
    // The target is kept after arrival, so a repeated position returns here too, and its
    // completion action is not stored.
    if (TargetPosition && *TargetPosition == targetPosition) return;
    TargetPosition = targetPosition;
    _reachedTarget = false;
    _completeAction = std::move(completeAction);
    SwitchMoveState(true);
}

void AgentActor::SwitchMoveState(bool isMoving) {
    // Only a real change reaches the hook: a new target given in mid-walk does not call it again.
    if (IsMoving == isMoving) return;
    IsMoving = isMoving;
    OnMovementStateChanged();
}

void AgentActor::OnMovementStateChanged() {
    if (IsMoving && Animator) Animator->ResetTrigger(InterruptIdleId);
}

// With the navigation agent off, ManualUpdate returns at its first test, so neither ramp nor
// arrival check runs until Init switches it on again.
void AgentActor::Clear() {
    auto* agent = Agent();
    agent->SetIsStopped(true);
    agent->SetEnabled(false);
    TargetPosition.reset();
}

float AgentActor::AnimatorSpeed() const {
    const float speed = Agent()->Speed();
    // The square makes the value grow slowly at first: speed 2 gives 0.4, speed 3 gives 0.9, and
    // from about 3.2 on it stays at 1.
    return std::clamp(speed * speed * 0.1f, 0.0f, 1.0f);
}

void AgentActor::ManualUpdate(float deltaTime) {
    auto* agent = Agent();
    if (!agent || !agent->Enabled()) return;

    const float speed = agent->Speed();
    const float aim = IsMoving ? MaxSpeed : 0;
    const float step = (IsMoving ? _accelerationMultiplier : _slowMultiplier) * deltaTime;
    // Lands exactly on the aim once it is within one step, so the speed never swings around it.
    // With a rate of 25 and a frame of 0.02 s the step is 0.5: from 0 the speed reaches 3 in six
    // frames, and 2.8 goes straight to 3. This stands before the target check so that the agent
    // still slows down after arrival.
    agent->SetSpeed(std::abs(aim - speed) <= step ? aim : speed + (aim > speed ? step : -step));
    if (Animator) Animator->SetFloat(SpeedId, AnimatorSpeed());

    if (_reachedTarget || !TargetPosition) return;
    OnUpdate(deltaTime);
    // OnUpdate may have dropped the target.
    if (!TargetPosition) return;
    const glm::vec3 target = *TargetPosition;
    agent->SetDestination(target);
    const glm::vec3 position = GetTransform()->Position();
    // Height is left out: at (1, 0, 2) with the target (1.03, 5, 2.04) the distance is 0.05, and
    // the target counts as reached.
    if (glm::distance(glm::vec2(target.x, target.z), glm::vec2(position.x, position.z)) <= ArrivalDistance) {
        SwitchMoveState(false);
        TargetAchieved.Raise();
        Action action = _completeAction;
        _reachedTarget = true;
        if (action) action();
        _completeAction = nullptr;
    }
}

Engine::Task<void> AgentActor::SetSkin(const AgentSkinConfig& config) { co_await SetSkin(static_cast<int>(config.ViewId())); }

Engine::Task<void> AgentActor::SetSkin(int id) {
    ViewId = static_cast<SkinViewId>(id);
    // A pooled agent may have woken before the services were registered, or its load not be done.
    if (!_skinsViewConfig) co_await LoadConfig();
    if (!_skinsViewConfig) throw std::runtime_error("[AgentActor] The views config is not loaded.");
    // Both lookups may come back null: without a reference an empty one goes on to the loader, and
    // without a view config the agent gets the female controller.
    const auto* reference = _skinsViewConfig->GetSkinReference(ViewId);
    const auto* view = _skinsViewConfig->GetViewConfig(ViewId);
    // Named first: GCC 12 destroys a temporary inside a co_await expression twice.
    AssetReference wanted = reference ? *reference : AssetReference();
    const bool isMale = view && view->IsMale();
    co_await SetSkin(std::move(wanted), isMale);
}

Engine::Task<void> AgentActor::SetSkin(int viewId, int level) {
    ViewId = static_cast<SkinViewId>(viewId);
    // A pooled agent may have woken before the services were registered, or its load not be done.
    if (!_skinsViewConfig) co_await LoadConfig();
    if (!_skinsViewConfig) throw std::runtime_error("[AgentActor] The views config is not loaded.");
    const auto* reference = _skinsViewConfig->GetSkinReference(ViewId, level);
    // The gender comes from the progression config here, not from the view config as in the
    // overload without a level.
    const auto* progression = _skinsViewConfig->GetProgressionConfig(ViewId);
    AssetReference wanted = reference ? *reference : AssetReference();
    const bool isMale = progression && progression->IsMale();
    co_await SetSkin(std::move(wanted), isMale);
}

Engine::Task<void> AgentActor::SetSkin(AssetReference reference, bool isMale) {
    // Fetched again for an agent that woke before the load service was registered.
    if (!_loadService) _loadService = Tools::Services::Get<LoadService>();
    if (!_loadService) throw std::runtime_error("[AgentActor] There is no load service.");
    Engine::SceneObject* view = co_await LoadModel(*_loadService, reference, *GetSceneObject(), _skinView, _skinMaterial);
    if (!view) throw std::runtime_error("[AgentActor] The view '" + reference.AssetGUID() + "' is not loaded.");
    Animator = view->GetComponentInChildren<Engine::Animator>();
    if (Animator && _skinsViewConfig)
        Animator->SetRuntimeAnimatorController(
            LoadAnimatorController(isMale ? _skinsViewConfig->MaleController() : _skinsViewConfig->FemaleController()));
    auto* agent = Agent();
    // The load may have taken many frames, so the move state is worked out afresh: moving only
    // with an unreached target and the navigation agent on.
    SwitchMoveState(!_reachedTarget && TargetPosition && agent && agent->Enabled());
}

void AgentActor::SetAnimatorInt(int id, int value) {
    if (Animator) Animator->SetInteger(id, value);
}

void AgentActor::SetIdle(int index) { SetAnimatorInt(QueueIdleId, index); }

// Pose 0 is a real pose, so only negative values count as not idle.
bool AgentActor::IsInIdle() const { return Animator && Animator->GetInteger(QueueIdleId) >= 0; }

void AgentActor::StartIdle() { StartTimer(Engine::Random::Range(MinTimer, MaxTimer)); }

void AgentActor::StartTimer(float duration) {
    // The timer being let go may be the one whose Elapsed runs this very call: it waits among the
    // old ones. A stopped old one starts again rather than a new one being made (each agent starts
    // an idle timer every few seconds), with the Elapsed handler it was made with.
    std::unique_ptr<GameTimer> next;
    // The search runs before _timer joins the old ones, so the timer whose handler may be running
    // this call cannot be picked for reuse.
    const auto stopped =
        std::find_if(_oldTimers.begin(), _oldTimers.end(), [](const auto& timer) { return !timer->IsStarted(); });
    if (stopped != _oldTimers.end()) {
        next = std::move(*stopped);
        _oldTimers.erase(stopped);
    }
    if (_timer) _oldTimers.push_back(std::move(_timer));
    const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(duration);
    if (next) {
        next->SetDuration(span);
        // Lifts the mute left by StopTimer; otherwise the restarted timer would elapse without
        // playing a pose and the chain would end.
        std::erase(_mutedTimers, next.get());
    } else {
        next = std::make_unique<GameTimer>(span);
        // The raw pointer serves as the timer's identity in the mute list. It stays valid as the
        // unique_ptr moves between _timer and _oldTimers, because the timer itself does not move.
        const GameTimer* timer = next.get();
        next->Elapsed.Subscribe([this, timer] {
            if (!IsMuted(timer)) PlayIdleAnimation();
        });
    }
    _timer = std::move(next);
    if (World) World->AddActor(_timer.get()).Forget();
}

bool AgentActor::IsMuted(const GameTimer* timer) const {
    return std::find(_mutedTimers.begin(), _mutedTimers.end(), timer) != _mutedTimers.end();
}

void AgentActor::StopTimer() {
    if (!_timer) return;
    // Leaves the world by itself as it stops.
    _mutedTimers.push_back(_timer.get());
    _timer->StopTimer();
    _oldTimers.push_back(std::move(_timer));
}

void AgentActor::PlayIdleAnimation() {
    const auto [min, max] = GetAnimationBorder();
    SetIdle(Engine::Random::Range(min, max));
    // Later waits are longer than the first from StartIdle: a draw of 7.5 gives 17.5 s, and the
    // range is 15 to 25 s instead of 5 to 15.
    StartTimer(Engine::Random::Range(MinTimer, MaxTimer) + ConstantTimer);
}

void AgentActor::InterruptIdle() {
    // The timer goes first, so no new pose is set after the interruption.
    StopTimer();
    if (Animator) Animator->SetTrigger(InterruptIdleId);
}

void AgentActor::ForcePlayAnimation(const std::string& animationName) {
    if (Animator) Animator->Play(animationName);
}

void AgentActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseJobUnit::ReadFields(fields, reader);
    reader.ReadRef(fields, "agent", _agent);
    reader.Read(fields, "maxSpeed", _maxSpeed);
    reader.Read(fields, "accelerationMultiplier", _accelerationMultiplier);
    reader.Read(fields, "slowMultiplier", _slowMultiplier);
    Engine::ReadMaterialField(fields, "skinMaterial", reader, _skinMaterial);
}

void AgentActor::RemapReferences(const Engine::ReferenceMap& map) {
    BaseJobUnit::RemapReferences(map);
    // The copy constructor takes over the source's reference; the map turns it to the navigation
    // agent that belongs to the copy.
    map.Remap(_agent);
}

}  // namespace Geartide
