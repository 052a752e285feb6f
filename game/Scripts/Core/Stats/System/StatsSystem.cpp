/*
 * Creates a stat controller for each bonus, keeps ownership of it and adds it to the world as an
 * actor. The actor callbacks then pair stats with characters, whichever of the two joins first.
 * Start bonuses are applied by a task that Setup launches without waiting, so they arrive after
 * the abilities config has loaded. The skin's controller is also remembered by pointer, so that it
 * can be taken out alone.
 */
#include "Scripts/Core/Stats/System/StatsSystem.h"

#include <algorithm>

#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinService.h"
#include "World/World.h"

namespace Geartide {

StatsSystem::StatsSystem(BoughtAmount boughtAmount) : _boughtAmount(std::move(boughtAmount)) {}

void StatsSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    ApplyStartStats().Forget();
}

Engine::Task<void> StatsSystem::ApplyStartStats() {
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) throw std::runtime_error("StatsSystem: no configs service");
    const auto abilities = co_await configs->GetAsync<Core::Configs::Abilities::AbilitiesConfig>();
    // Asked for after the load, so levels bought in the meantime count too.
    const int32_t bought = _boughtAmount ? _boughtAmount() : 0;
    const auto& levels = abilities->AbilitiesLevels();
    // Bounded by both counts: 5 bought with 3 configured levels applies 3, and a count of zero or
    // less applies none.
    for (int32_t i = 0; i < bought && i < static_cast<int32_t>(levels.size()); ++i) {
        const BonusStatConfig& stats = levels[static_cast<std::size_t>(i)].Stats();
        if (stats.GetStatType() != StatType::None) ApplyStat(stats);
    }
    // Having no skin service or no skin config just means no skin bonus.
    if (const auto* skins = Tools::Services::Get<SkinService>())
        if (const auto* skin = skins->SkinConfig()) TryApplySkinStat(skin->Bonus());
}

BaseStatController* StatsSystem::ApplyStat(const BonusStatConfig& config) {
    std::unique_ptr<BaseStatController> controller;
    switch (config.GetStatType()) {
        case StatType::Movement_Speed:
            controller = std::make_unique<MovementSpeedStatController>(std::make_unique<MovementSpeedStatModel>(config));
            break;
        case StatType::CTO_Income:
            controller = std::make_unique<CTOIncomeStatController>(std::make_unique<CTOIncomeStatModel>(config));
            break;
        case StatType::None: return nullptr;
    }
    // Still null when the type holds a number outside the enumeration.
    if (!controller) return nullptr;
    // Taken before the move below empties the unique pointer.
    BaseStatController* added = controller.get();
    _controllers.push_back(std::move(controller));
    if (World()) World()->AddActor(added).Forget();
    return added;
}

void StatsSystem::TryApplySkinStat(const BonusStatConfig& config) {
    if (config.GetStatType() == StatType::None) return;
    // Remembers one controller, so RemoveSkinStat has to run before another skin's bonus is
    // applied; otherwise the earlier one stays in force.
    _currentSkinStat = ApplyStat(config);
}

void StatsSystem::RemoveSkinStat() {
    // Cleared at once, so a second call finds nothing to remove.
    BaseStatController* skin = std::exchange(_currentSkinStat, nullptr);
    if (!skin) return;
    // The world works with a raw pointer, so the controller leaves it before the erase below
    // destroys the object.
    if (World()) World()->RemoveActor(skin);
    std::erase_if(_controllers, [skin](const auto& c) { return c.get() == skin; });
}

// Gives a newly arrived character the stats already present; the overload for IStat covers the
// opposite order.
void StatsSystem::OnActorAdded(MainCharacterController* character) {
    for (IStat* stat : Actors2) stat->ApplyEffect(*character);
}

void StatsSystem::OnActorAdded(IStat* stat) {
    for (MainCharacterController* character : Actors1) stat->ApplyEffect(*character);
}

void StatsSystem::OnActorRemoved(IStat* stat) {
    for (MainCharacterController* character : Actors1) stat->RemoveEffect(*character);
}

}  // namespace Geartide
