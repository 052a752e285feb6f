/*
 * Runs a full core and drives its windows frame by frame, so that a test reads a window only once
 * it has come up. SetUp starts the services and the core before it looks up the wallet and the
 * gate and subscribes to window openings; the helpers rely on that order. The open helpers go
 * through PopupManager, poll until the window is shown, then run more frames and ask once more, so
 * they return null when it is not there. The currency helpers set exact balances, and SetLevels
 * loads a new track into the abilities config.
 */
#pragma once

// The upgrade popup over the shipped station: the core run with its in-game page, the abilities
// config's levels set by the test, and the popup, the tokens popup and the message box as the
// player sees them.

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Skills/AbilitiesDataManager.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/UI/MessageBox/NewAbilityMessageBox.h"
#include "Scripts/UI/Popup/Upgrade/AbilitiesUpgradeLayout.h"
#include "Scripts/UI/Popup/Upgrade/AbilityLevelView.h"
#include "Scripts/UI/Popup/Upgrade/ExperienceTokensPurchasePopup.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"
#include "Scripts/UI/TopBar/BaseTopBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "support/StationTest.h"

namespace UpgradeTests {

using namespace Geartide;
using UI::Upgrade::AbilitiesUpgradeLayout;
using UI::Upgrade::AbilityLevelView;
using UI::Upgrade::ExperienceTokensPurchasePopup;
using UI::Upgrade::UpgradePopup;

// One level of the track: its price and either a stat bonus or a special skill.
struct Level {
    int32_t tokens;
    const char* stat = "CTO_Income";
    // When this is not empty it wins: SetLevels then writes the stat type as "None", so a level
    // never carries both.
    const char* ability = "";
};

class UpgradeTest : public TestSupport::StationTest {
protected:
    UpgradeTest() : StationTest(true) {}

    void SetUp() override {
        ASSERT_TRUE(StartServices());
        // A fatal failure inside RunCore only leaves RunCore, so it is checked here to keep the
        // rest of the setup from using a core that did not come up.
        ASSERT_NO_FATAL_FAILURE(RunCore());
        wallet = data->Player();
        gate = Tools::Services::Get<Triggers::TriggersService>();
        popupOpens = Popup::OpenStarted.Subscribe([this](Popup* popup) { opened.push_back(popup); });
        messageOpens = MessageBox::OpenStarted.Subscribe([this](MessageBox* box) { messages.push_back(box); });
    }
    void TearDown() override { ReportLoggedProblems(); }

    // The track the layout lists from now on.
    void SetLevels(const std::vector<Level>& levels) {
        nlohmann::json list = nlohmann::json::array();
        // Levels are numbered from 1 in the order given, so a list priced {10, 20} becomes level 1
        // for 10 tokens and level 2 for 20.
        int32_t number = 1;
        for (const Level& level : levels) {
            list.push_back({{"_level", number++},
                            {"_tokensAmount", level.tokens},
                            {"_spriteId", "Income"},
                            {"_stats", {{"_statType", *level.ability ? "None" : level.stat},
                                        {"_statModifierType", "MpyInitial"},
                                        {"_value", 10.0},
                                        {"_measurementUnit", "Percent"}}},
                            {"_bonus", {{"_abilityId", level.ability}, {"_floatParam1", 20.0}}}});
        }
        // The shipped record with these levels: a config reads every member again.
        std::ifstream file(host.ContentPath() / "RemoteContent/Bundles/tuning-configs.bundle");
        // Only the levels are replaced; the other members keep their shipped values and survive
        // the reload.
        nlohmann::json shipped = nlohmann::json::parse(file)["assets"]["AbilitiesConfig"];
        shipped["_abilitiesLevels"] = list;
        auto* configs = Tools::Services::Get<ConfigsService>();
        configs->Get<Core::Configs::Abilities::AbilitiesConfig>()->FromJson(shipped);
    }
    void Buy(int32_t levels) {
        // Reports the purchases to the data manager directly, without opening the popup or
        // pressing its button.
        for (int32_t i = 0; i < levels; ++i) data->Abilities()->OnAbilityBought();
    }
    void Tokens(int32_t amount) {
        // Brings the balance to the given amount by moving only the difference: from 7 to 5 it
        // spends 2, from 0 to 5 it receives 5, and when the balance already fits it makes no
        // transaction.
        const int32_t now = wallet->GetQuantity(Currency::ExperienceTokens);
        if (amount > now)
            wallet->Receive(amount - now, Currency::ExperienceTokens, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None, false);
        else if (amount < now)
            wallet->TrySpend(now - amount, Currency::ExperienceTokens, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None, false);
    }
    void Gems(int32_t amount) {
        // Works like Tokens, for gems; Gems(0) empties the balance.
        const int32_t now = wallet->GetQuantity(Currency::Gems);
        if (amount > now)
            wallet->Receive(amount - now, Currency::Gems, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None, false);
        else if (amount < now)
            wallet->TrySpend(now - amount, Currency::Gems, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::None, false);
    }

    template <class T>
    static T* ShownPopup() {
        // A popup the manager still holds does not count while it is inactive or another one is on
        // top; the answer is then null.
        auto* popup = PopupManager::GetPopup<T>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<T>() ? popup : nullptr;
    }
    // The upgrade popup once it has shown its tab and the transitions have settled.
    UpgradePopup* WaitUpgrade(int frames = 300) {
        UpgradePopup* popup = nullptr;
        // The popup can be on screen before it has chosen a tab, so the wait also asks for a
        // current layout.
        host.RunUntil([&] { return (popup = ShownPopup<UpgradePopup>()) && popup->CurrentLayout(); }, frames);
        host.RunFrames(40);
        // Asked again because the popup may have closed or been covered during the extra frames.
        // Running out of time also ends up here, as null.
        return ShownPopup<UpgradePopup>();
    }
    UpgradePopup* OpenUpgrade() {
        PopupManager::Open<UpgradePopup>();
        return WaitUpgrade();
    }
    UpgradePopup* OpenUpgrade(bool skins) {
        PopupManager::Open<UpgradePopup, UpgradePopup::Data>(UpgradePopup::Data{skins});
        return WaitUpgrade();
    }
    static AbilitiesUpgradeLayout* Abilities(UpgradePopup& popup) {
        // Gives null if the layout is of another type.
        return dynamic_cast<AbilitiesUpgradeLayout*>(popup.AbilitiesLayout());
    }
    ExperienceTokensPurchasePopup* WaitTokensPopup(int frames = 300) {
        // There is no tab to wait for here, so being shown is enough.
        host.RunUntil([] { return ShownPopup<ExperienceTokensPurchasePopup>() != nullptr; }, frames);
        host.RunFrames(40);
        return ShownPopup<ExperienceTokensPurchasePopup>();
    }
    // Until nothing of a window's transition or a purchase's animations runs.
    void Settle(int frames = 120) { host.RunFrames(frames); }

    // Dereferences the service's top bar unchecked, so it may be called only while the bar exists,
    // after SetUp.
    MainTopBar& Bar() const { return *Tools::Services::Get<TopBarService>()->TopBar(); }
    int TokensBarLayer() const { return Bar().Get(Currency::ExperienceTokens)->GetSceneObject()->Layer(); }
    int NewAbilityMessages() const {
        int count = 0;
        // Adds 1 for each recorded box of this type, so the count covers the whole test since
        // SetUp, including boxes closed in the meantime.
        for (MessageBox* box : messages) count += dynamic_cast<NewAbilityMessageBox*>(box) != nullptr;
        return count;
    }

    Data::PlayerDataManager* wallet = nullptr;
    Triggers::TriggersService* gate = nullptr;
    // Both lists grow in the order the windows start to open and are not cleared between steps of
    // a test.
    std::vector<Popup*> opened;
    std::vector<MessageBox*> messages;
    // Declared after the lists their handlers fill, so they are destroyed first and no handler can
    // reach a list that is gone.
    Engine::ScopedSubscription popupOpens, messageOpens;
};

}  // namespace UpgradeTests
