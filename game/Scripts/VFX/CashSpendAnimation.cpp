/*
 * Runs a detached loop that takes bills from the pool and gives each its own tween sequence
 * towards the pad. The list of bills links the two: Spawn adds to it, a sequence's kill callback
 * removes from it, and the loop waits while it is too long. Loop and callbacks can outlive the
 * object, so both hold the shared alive flag and test it before touching a member.
 */
#include "Scripts/VFX/CashSpendAnimation.h"

#include <algorithm>
#include <string>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "ObjectPool/Pool.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"

namespace Geartide::Vfx {

namespace {
constexpr int CurveResolution = 10;
}

CashSpendAnimation::~CashSpendAnimation() {
    _isSpawnAllowed = false;
    *_alive = false;
}

std::vector<glm::vec3> CashSpendAnimation::DropPath(const glm::vec3& p, const glm::vec3& t, float r1, float r2) {
    // With p (0, 1, 0), t (2, 0, 4) and both factors 0, e is (2, 0, 4.6) and m is (1.4, 0.9,
    // 3.22).
    const glm::vec3 e = t + glm::vec3(0, 0, 0.6f);
    const glm::vec3 m(p.x + 0.7f * (t.x - p.x) + 0.4f * r2, p.y + 0.5f * (t.y - p.y) + 0.4f,
                      p.z + 0.7f * (e.z - p.z) + 0.3f * r1);
    return {m, e};
}

void CashSpendAnimation::PlayDrop(Engine::Transform& player, const glm::vec3& to) {
    _playerTransform = &player;
    _triggerPosition = to;
    // Bills still flying from an earlier run leave the count here; their kill callbacks still
    // return them to the pool.
    _spawnedCash.clear();
    _isSpawnAllowed = true;
    SpawnLoop(_alive).Forget();
}

Engine::Task<void> CashSpendAnimation::SpawnLoop(std::shared_ptr<bool> alive) {
    while (*alive && _isSpawnAllowed) {
        // At 50 bills one more is spawned; at 51 the loop waits frame by frame until the list
        // shrinks.
        while (static_cast<int>(_spawnedCash.size()) > DropLimit) {
            co_await Engine::Tasks::NextFrame();
            if (!*alive || !_isSpawnAllowed) co_return;
        }
        Spawn();
        co_await Engine::Tasks::DelaySeconds(SpawnInterval);
    }
}

void CashSpendAnimation::Spawn() {
    Engine::Transform* player = _playerTransform.Get();
    // Without a payer this turn spawns nothing, but the loop keeps running.
    if (!player) return;
    auto* bill = Brannock::ObjectPool::CorePool::Get<Engine::Transform>(PoolKeys::CashView);
    if (!bill) return;
    bill->SetPosition(player->Position() + glm::vec3(0, 0, 0.3f));
    Brannock::SceneObjectExtensions::SetLayer(*bill->GetSceneObject(), BillLayer);
    bill->SetPosition(bill->Position() + glm::vec3(0, 0.8f, 0));
    _spawnedCash.emplace_back(bill);

    const float r1 = Engine::Random::Range(-1.0f, 1.0f);
    const float r2 = Engine::Random::Range(-1.0f, 1.0f);
    // The scale tween grows the bill from this half size to 1 in 0.35 s, then yoyos back by the
    // time it lands.
    bill->SetLocalScale(glm::vec3(0.5f));
    bill->SetLocalEulerAngles({15 * r2, 45 * r2, 15 * r2});
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence
        .Join(Engine::TransformTweens::Path(*bill, DropPath(bill->Position(), _triggerPosition, r1, r2), FlightDuration,
                                            Engine::PathType::CatmullRom, CurveResolution)
                  .SetEase(Engine::Ease::InSine))
        .Join(Engine::TransformTweens::Scale(*bill, 1.0f, FlightDuration / 2)
                  .SetEase(Engine::Ease::OutSine)
                  .SetLoops(2, Engine::LoopType::Yoyo))
        .Join(Engine::TransformTweens::Rotate(*bill, {-60 * r2, -150 * r2, -30 * r2}, FlightDuration)
                  .SetEase(Engine::Ease::InSine))
        .SetId("CashSpendAnimation" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))
        .OnKill([this, alive = _alive, ref = Engine::Ref<Engine::Transform>(bill)] {
            Engine::Transform* landed = ref.Get();
            // Entries whose bill no longer exists are dropped as well, so they do not count
            // against the limit.
            if (*alive) std::erase_if(_spawnedCash, [landed](const auto& b) { return b.Get() == landed || !b.Get(); });
            if (landed) Brannock::ObjectPool::CorePool::Release(*landed);
        });
}

}  // namespace Geartide::Vfx
