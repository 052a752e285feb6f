/*
 * Offers console access to the wallet's balances, the player's experience, the saved data and the
 * tutorial steps. Balance edits and the level button go through Player, which finds the wallet on
 * first need, while the tutorial buttons ask the data service directly. Used before the data
 * service has started, these throw std::logic_error instead of doing nothing.
 */
#include "Scripts/Tools/PlayerDataCheats.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "Scripts/Tutorials/Data/TutorialId.h"

namespace Geartide::Tools {

PlayerDataCheats::PlayerDataCheats() {
    Engine::DebugConsole::Group group{"PlayerDataCheats", {}, {}};
    // Builds one property per currency, with the name doubling as its label. The inner lambdas
    // copy the currency because they outlive this constructor.
    auto balance = [this](const char* name, Currency currency) {
        return Engine::DebugConsole::Property{
            name, "Currency", name, [this, currency] { return std::to_string(Balance(currency)); },
            [this, currency](const std::string& value) { SetBalance(currency, ParseInt(value)); }};
    };
    group.properties = {balance("Bucks", Currency::Bucks), balance("Gems", Currency::Gems),
                        balance("ExperienceTokens", Currency::ExperienceTokens)};
    group.buttons = {{"UpgradeLevel", [this] { UpgradeLevel(); }},
                     {"ResetData", [this] { ResetData(); }},
                     {"ResetDataAndCompleteTutorial", [this] { ResetDataAndCompleteTutorial(); }},
                     {"CompleteTutorial", [this] { CompleteTutorial(); }}};
    Show(std::move(group));
}

Data::PlayerDataManager& PlayerDataCheats::Player() {
    // A wallet once found is kept for the life of this object; while there is none, each call asks
    // again.
    if (!_player) _player = DataService::Wallet();
    if (!_player) throw std::logic_error("no wallet: the data service has not started");
    return *_player;
}

int32_t PlayerDataCheats::Balance(Currency currency) {
    switch (currency) {
        case Currency::Bucks: return Player().Bucks();
        case Currency::Gems: return Player().Gems();
        // Any value other than Bucks and Gems reads the experience tokens.
        default: return Player().ExperienceTokens();
    }
}

void PlayerDataCheats::SetBalance(Currency currency, int32_t value) {
    // The value replaces the balance and is not added to it; no range is checked here.
    Player().Set(value, currency, CurrencyBarUpdateType::ApplyInstantly, Analytics::GamePlacement::Setup, true);
}

int32_t PlayerDataCheats::Bucks() { return Balance(Currency::Bucks); }
void PlayerDataCheats::SetBucks(int32_t value) { SetBalance(Currency::Bucks, value); }
int32_t PlayerDataCheats::Gems() { return Balance(Currency::Gems); }
void PlayerDataCheats::SetGems(int32_t value) { SetBalance(Currency::Gems, value); }
int32_t PlayerDataCheats::ExperienceTokens() { return Balance(Currency::ExperienceTokens); }
void PlayerDataCheats::SetExperienceTokens(int32_t value) { SetBalance(Currency::ExperienceTokens, value); }

void PlayerDataCheats::UpgradeLevel() {
    auto* configs = Services::FindService<ConfigsService>();
    auto levels = configs ? configs->Get<Configs::LevelsConfig>() : nullptr;
    // An empty list has to be refused here: the clamp below would give index -1, which as size_t
    // lies far outside the list.
    if (!levels || levels->LevelConfigs().empty()) throw std::logic_error("no levels configured");
    const auto& entries = levels->LevelConfigs();
    const int32_t next = std::max(Player().Level() + 1, 1);
    // Entry n - 1 belongs to level n. With 10 entries, level 3 gives next 4 and index 3; level 10
    // gives next 11, cut to 10, so index 9 again. A level below 0 is raised to next 1, index 0.
    const auto index = static_cast<size_t>(std::min<int32_t>(next, static_cast<int32_t>(entries.size())) - 1);
    // One point above the requirement, so the threshold is passed and not just met. This sets the
    // total experience, whatever it was before.
    Player().SetExperience(entries[index].RequiredExp() + 1);
}

// Leaves the app running, unlike the two methods below.
void PlayerDataCheats::ResetData() { Data::Storage::DeleteAllData(); }

void PlayerDataCheats::ResetDataAndCompleteTutorial() {
    // The deletion comes first; the other way round it would wipe the tutorial steps just
    // completed.
    ResetData();
    CompleteEveryTutorial();
    Engine::Application::Quit();
}

void PlayerDataCheats::CompleteTutorial() {
    // If this throws for want of tutorial data, the quit below is not reached.
    CompleteEveryTutorial();
    Engine::Application::Quit();
}

void PlayerDataCheats::CompleteEveryTutorial() {
    auto* data = Services::FindService<DataService>();
    Tutorials::TutorialDataManager* tutorials = data ? data->Tutorial() : nullptr;
    if (!tutorials) throw std::logic_error("no tutorial data: the data service has not started");
    // The ids are listed by hand, so a new tutorial is completed by the cheats only once it is
    // added here.
    for (auto id : {Tutorials::TutorialId::None, Tutorials::TutorialId::Part1, Tutorials::TutorialId::PurchaseBox,
                    Tutorials::TutorialId::RecreationZone, Tutorials::TutorialId::Skills, Tutorials::TutorialId::NoAds,
                    Tutorials::TutorialId::NavigationTutorial, Tutorials::TutorialId::Premium,
                    Tutorials::TutorialId::Quests, Tutorials::TutorialId::ShopReward})
        tutorials->CompleteTutorialStep(id);
}

}  // namespace Geartide::Tools
