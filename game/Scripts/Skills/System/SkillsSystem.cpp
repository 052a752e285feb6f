/*
 * Rebuilds the bought special skills at the start of a world and applies them to player
 * characters. The saved level count selects the config's levels; each level's bonus becomes a
 * model, the model a controller, and the controller an actor in the world. The two OnActorAdded
 * overloads then bring skills and characters together, whichever of them arrives first.
 */
#include "Scripts/Skills/System/SkillsSystem.h"

#include <stdexcept>
#include <string>

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skills/AbilitiesDataManager.h"
#include "Scripts/Skills/System/SpecialSkills.h"
#include "World/World.h"

namespace Geartide::Skills {

namespace {

// The controller of the model's own skill, or nothing (the model is kept then).
template <class TModel>
std::unique_ptr<BaseSkillController> ControllerOf(std::unique_ptr<BaseSkillModel>& model) {
    auto* typed = dynamic_cast<TModel*>(model.get());
    if (!typed) return nullptr;
    // Given up only after the type matched, so a failed try leaves the model for the next type.
    // The release comes before the new pointer takes over, so the object never has two owners.
    model.release();
    return std::make_unique<SpecialSkillController<TModel>>(std::unique_ptr<TModel>(typed));
}

}  // namespace

void SkillsSystem::Setup(Brannock::World& world) {
    // Comes first because ApplySpecialSkill later reaches the world through World().
    BaseSystem::Setup(world);
    ApplyBoughtSkills().Forget();
}

Engine::Task<void> SkillsSystem::ApplyBoughtSkills() {
    auto* data = Tools::Services::Get<DataService>();
    _dataManager = data ? data->Abilities() : nullptr;
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) throw std::runtime_error("SkillsSystem: no configs service");
    auto config = co_await configs->GetAsync<Core::Configs::Abilities::AbilitiesConfig>();
    _abilitiesConfig = std::move(config);
    const int32_t bought = _dataManager ? _dataManager->BoughtAmount() : 0;
    const auto& levels = _abilitiesConfig->AbilitiesLevels();
    // The second bound covers a saved count above the number of configured levels: with 5 bought
    // and 3 levels, indexes 0 to 2 are applied.
    for (int32_t i = 0; i < bought && i < static_cast<int32_t>(levels.size()); ++i) {
        const AbilityBonusConfig& bonus = levels[static_cast<std::size_t>(i)].Bonus();
        // A level without an ability id has no special skill and is passed over.
        if (!bonus.AbilityId().empty()) ApplySpecialSkill(bonus);
    }
}

std::unique_ptr<BaseSkillModel> SkillsSystem::CreateSkillModel(const AbilityBonusConfig& bonus) {
    const std::string& id = bonus.AbilityId();
    // A configured 25 becomes 0.25. The transferred-products skill is the exception and takes the
    // parameter as it stands.
    const float percent = bonus.FloatParam1() * 0.01f;
    if (id == "IncreaseAmountTransferedProducts")
        return std::make_unique<IncreaseAmountTransferedProductsSkillModel>(bonus.FloatParam1());
    if (id == "IncreasesTipRevenuePercent") return std::make_unique<IncreasesTipRevenuePercentSkillModel>(percent);
    if (id == "IncreasesRepairSpeedPercent") return std::make_unique<IncreasesRepairSpeedPercentSkillModel>(percent);
    if (id == "IncreasesCollectionRadiusPercent")
        return std::make_unique<IncreasesCollectionRadiusPercentSkillModel>(percent);
    if (id == "IncreasesRepairRadiusPercent") return std::make_unique<IncreasesRepairRadiusPercentSkillModel>(percent);
    // The null passes through CreateSkillController, and ApplySpecialSkill then adds nothing.
    return nullptr;
}

// Takes over the model and tries each type in turn. A new skill needs a branch here as well as in
// CreateSkillModel; a model that matches none is destroyed on return.
std::unique_ptr<BaseSkillController> SkillsSystem::CreateSkillController(std::unique_ptr<BaseSkillModel> model) {
    if (!model) return nullptr;
    if (auto c = ControllerOf<IncreaseAmountTransferedProductsSkillModel>(model)) return c;
    if (auto c = ControllerOf<IncreasesTipRevenuePercentSkillModel>(model)) return c;
    if (auto c = ControllerOf<IncreasesRepairSpeedPercentSkillModel>(model)) return c;
    if (auto c = ControllerOf<IncreasesCollectionRadiusPercentSkillModel>(model)) return c;
    return ControllerOf<IncreasesRepairRadiusPercentSkillModel>(model);
}

BaseSkillController* SkillsSystem::ApplySpecialSkill(const AbilityBonusConfig& bonus) {
    std::unique_ptr<BaseSkillController> controller = CreateSkillController(CreateSkillModel(bonus));
    if (!controller) return nullptr;
    BaseSkillController* added = controller.get();
    // Stored before the world gets the raw pointer, so the controller already has its lasting
    // owner. Growth of the vector moves only the owning pointers, and the controller's address
    // stays valid.
    _controllers.push_back(std::move(controller));
    // Without a world the skill is kept and returned but reaches no character.
    if (World()) World()->AddActor(added).Forget();
    return added;
}

void SkillsSystem::OnActorAdded(MainCharacterController* character) {
    for (ISkill* skill : Actors2) skill->ApplyEffect(*character);
}

void SkillsSystem::OnActorAdded(ISkill* skill) {
    for (MainCharacterController* character : Actors1) skill->ApplyEffect(*character);
}

}  // namespace Geartide::Skills
