#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Transform;
}

namespace Geartide::Vfx {

// Bills flying from the one who pays into a purchase pad, one every 0.04 s of real time while
// spawning is allowed, never more than DropLimit + 1 at once. Bills come from the core pool and go
// back when they land. One per pad.
class CashSpendAnimation {
public:
    static constexpr int DropLimit = 50;
    static constexpr float SpawnInterval = 0.04f;
    static constexpr float FlightDuration = 0.7f;
    static constexpr int BillLayer = 7;

    CashSpendAnimation() = default;
    CashSpendAnimation(const CashSpendAnimation&) = delete;
    CashSpendAnimation& operator=(const CashSpendAnimation&) = delete;
    // Stops spawning; bills in flight finish.
    ~CashSpendAnimation();

    bool IsSpawnAllowed() const { return _isSpawnAllowed; }
    // The bills in flight, oldest first.
    const std::vector<Engine::Ref<Engine::Transform>>& SpawnedCash() const { return _spawnedCash; }

    // Starts spawning from the payer to the pad position; the pad calls it only while not spawning.
    void PlayDrop(Engine::Transform& player, const glm::vec3& to);
    // The loop ends at its next check.
    void StopDrop() { _isSpawnAllowed = false; }

    // The drop of one bill standing at `from` (its spawn point) to the pad at `to`: a Catmull-Rom
    // curve through a raised middle point to just behind the pad. r1 and r2 in -1..1.
    static std::vector<glm::vec3> DropPath(const glm::vec3& from, const glm::vec3& to, float r1, float r2);

private:
    Engine::Task<void> SpawnLoop(std::shared_ptr<bool> alive);
    void Spawn();

    Engine::Ref<Engine::Transform> _playerTransform;
    glm::vec3 _triggerPosition{0};
    std::vector<Engine::Ref<Engine::Transform>> _spawnedCash;
    bool _isSpawnAllowed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Geartide::Vfx
