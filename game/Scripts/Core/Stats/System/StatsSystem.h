#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Async/Task.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Stats/BonusStatConfig.h"
#include "Scripts/Core/Stats/System/BaseStatController.h"
#include "World/BaseSystem.h"

namespace Geartide {

// Turns the stat bonuses that apply (every bought skill level, the current skin) into stat actors in
// the world, each acting on every player character there, also those that come later.
class StatsSystem : public Brannock::BaseSystem<MainCharacterController, IStat> {
public:
    // How many skill levels are bought. Without it none is.
    using BoughtAmount = std::function<int32_t()>;

    explicit StatsSystem(BoughtAmount boughtAmount = {});

    // Then, not awaited: the bonuses of the bought levels once the abilities config is loaded, and
    // the current skin's.
    void Setup(Brannock::World& world) override;

    // The stat actor of the bonus, now in the world; nothing for a stat type without one.
    BaseStatController* ApplyStat(const BonusStatConfig& config);
    // Applies the skin's bonus, unless it has no stat type, and remembers it as the skin's.
    void TryApplySkinStat(const BonusStatConfig& config);
    // Takes the remembered skin bonus out of the world.
    void RemoveSkinStat();
    BaseStatController* CurrentSkinStat() const { return _currentSkinStat; }

    // The start's work; Setup runs it without waiting.
    Engine::Task<void> ApplyStartStats();

    void OnActorAdded(MainCharacterController* character) override;
    void OnActorAdded(IStat* stat) override;
    void OnActorRemoved(IStat* stat) override;

private:
    BoughtAmount _boughtAmount;
    // The stat actors are the system's; the world lists them while they act.
    std::vector<std::unique_ptr<BaseStatController>> _controllers;
    BaseStatController* _currentSkinStat = nullptr;
};

}  // namespace Geartide
