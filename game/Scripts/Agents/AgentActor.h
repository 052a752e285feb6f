#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Scripts/Configs/SkinViewId.h"
#include "Scripts/Core/GameTimer.h"
#include "Scripts/Core/Jobs/BaseJobUnit.h"
#include "Scripts/Core/Systems/UpdateSystem/IUpdate.h"

namespace Engine {
class Material;
class NavMeshAgent;
class SceneObject;
}  // namespace Engine

namespace Geartide {

class AgentSkinConfig;
class LoadService;
class SkinsViewConfig;

// The walking agent that clients and staff are built on: steers its navigation agent to one target
// at a time with a speed ramp, decides when the target is reached (on the ground plane), runs a
// one-shot completion action, feeds the animator, plays idle poses on a world-time timer while it
// waits, and wears a loaded view (its skin).
class AgentActor : public BaseJobUnit, public IUpdate {
    ENGINE_COMPONENT(AgentActor)

public:
    using Action = std::function<void()>;
    using AssetReference = Engine::RemoteContent::AssetReference;

    static constexpr float MinTimer = 5;
    static constexpr float MaxTimer = 15;
    static constexpr float ConstantTimer = 10;
    // Within this distance on the ground plane a target is reached.
    static constexpr float ArrivalDistance = 0.1f;
    static inline const int SpeedId = Engine::Animator::StringToHash("Speed");
    static inline const int QueueIdleId = Engine::Animator::StringToHash("QueueIdle");
    static inline const int InterruptIdleId = Engine::Animator::StringToHash("InterruptIdle");

    AgentActor() = default;
    AgentActor(const AgentActor& other);
    ~AgentActor() override;

    Engine::Event<> TargetAchieved;
    glm::vec3 SpawnPosition{0, 0, 0};
    bool IsMoving = false;
    // The top speed of the ramp; owners overwrite it.
    float MaxSpeed = 0;
    std::optional<glm::vec3> TargetPosition;
    // The loaded view's animator; empty before the first view.
    Engine::Ref<Engine::Animator> Animator;
    SkinViewId ViewId = SkinViewId::Man_Main;

    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }

    // Switches the navigation agent on and warps it to the spawn position.
    void Init(const glm::vec3& spawnPosition);
    void SetPosition(const glm::vec3& position);
    // A new target with its completion action; the target it already has changes nothing.
    void Move(const glm::vec3& targetPosition, Action completeAction);
    void SwitchMoveState(bool isMoving);
    // Stops and switches off the navigation agent and drops the target.
    void Clear();

    Engine::Task<void> SetSkin(const AgentSkinConfig& config);
    Engine::Task<void> SetSkin(int id);
    Engine::Task<void> SetSkin(int viewId, int level);

    void SetAnimatorInt(int id, int value);
    // -1 clears the pose.
    void SetIdle(int index);
    bool IsInIdle() const;
    void StartIdle();
    void StartTimer(float duration);
    void StopTimer();
    void PlayIdleAnimation();
    void InterruptIdle();
    void ForcePlayAnimation(const std::string& animationName);

    void ManualUpdate(float deltaTime) override;
    virtual float AnimatorSpeed() const;
    virtual void OnMovementStateChanged();
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
    // Loads the view, puts it under the agent in place of the previous one and gives its animator
    // the controller of the gender.
    virtual Engine::Task<void> SetSkin(AssetReference reference, bool isMale);
    // Idle poses drawn from [first, second).
    virtual std::pair<int, int> GetAnimationBorder() const { return {0, 6}; }

    // The running idle timer, or null.
    GameTimer* Timer() const { return _timer.get(); }
    Engine::SceneObject* SkinView() const { return _skinView.Get(); }

    // Fields: agent (a reference to the NavMeshAgent), maxSpeed, accelerationMultiplier,
    // slowMultiplier, skinMaterial (a material resource path).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Engine::Task<void> LoadConfig();

    Engine::Ref<Engine::NavMeshAgent> _agent;
    float _maxSpeed = 3;
    float _accelerationMultiplier = 25;
    float _slowMultiplier = 25;
    std::shared_ptr<Engine::Material> _skinMaterial;

    bool IsMuted(const GameTimer* timer) const;

    std::unique_ptr<GameTimer> _timer;
    // Timers let go while they may still be raising their events; a stopped one is started again
    // in place of a new one.
    std::vector<std::unique_ptr<GameTimer>> _oldTimers;
    // Stopped by the agent: their Elapsed handler does nothing until they start again.
    std::vector<const GameTimer*> _mutedTimers;
    bool _reachedTarget = false;
    LoadService* _loadService = nullptr;
    std::shared_ptr<SkinsViewConfig> _skinsViewConfig;
    Engine::Ref<Engine::SceneObject> _skinView;
    Action _completeAction;
};

}  // namespace Geartide
