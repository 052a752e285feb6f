#pragma once

#include <memory>
#include <vector>

#include "Engine/Async/Task.h"
#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Skills/System/BaseSkillController.h"
#include "Scripts/Skills/System/ISkill.h"
#include "World/BaseSystem.h"

namespace Geartide::Skills {

class AbilitiesDataManager;

// Turns the special skills of the bought levels into skill actors in the world, each acting on
// every player character there, also those that come later. A skill sets its value on the
// character: of several levels of one ability, the one applied last decides.
class SkillsSystem : public Brannock::BaseSystem<MainCharacterController, ISkill> {
public:
    using AbilityBonusConfig = Core::Configs::Abilities::AbilityBonusConfig;

    // Then, not awaited: the special skills of the bought levels, in level order, once the
    // abilities config is loaded.
    void Setup(Brannock::World& world) override;
    // The start's work; Setup runs it without waiting. Without the data service nothing is bought.
    Engine::Task<void> ApplyBoughtSkills();

    // The bonus's skill, now in the world; nothing for an id that names no skill.
    BaseSkillController* ApplySpecialSkill(const AbilityBonusConfig& bonus);
    static std::unique_ptr<BaseSkillModel> CreateSkillModel(const AbilityBonusConfig& bonus);
    static std::unique_ptr<BaseSkillController> CreateSkillController(std::unique_ptr<BaseSkillModel> model);

    void OnActorAdded(MainCharacterController* character) override;
    void OnActorAdded(ISkill* skill) override;

private:
    AbilitiesDataManager* _dataManager = nullptr;
    std::shared_ptr<const Core::Configs::Abilities::AbilitiesConfig> _abilitiesConfig;
    // The skills are the system's; the world lists them for the whole run.
    std::vector<std::unique_ptr<BaseSkillController>> _controllers;
};

}  // namespace Geartide::Skills
