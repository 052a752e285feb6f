// The rating prompt's conditions with their saved state, and the announcements of remote views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "FeatureGateTestSupport.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Triggers/TriggersConfig.h"

namespace {

using namespace FeatureGateTests;
using Geartide::Triggers::RateUsDataManager;
using Strings = std::vector<std::string>;

class RateUsStarts : public GateStarts {
protected:
    // Loads the record from storage anew on each call, so tests compare what was written and not
    // what the manager holds in memory. The path comes from the service, so a start has to come
    // first. Check the result before using it when a record may not exist yet.
    std::unique_ptr<Geartide::Triggers::RateUsData> Saved() {
        return Geartide::Data::Storage::LoadData<Geartide::Triggers::RateUsData>(service->RateUs().RelativeFilePath());
    }
};

TEST_F(RateUsStarts, AnEntryMetDuringPlayOffersThePromptAndOneMetAtAStartDoesNot) {
    // The second table holds the prompt's entries. Early asks for level 1, which the player has
    // from the beginning; Later has to wait for level 4.
    UseConfig(Table({}), Table({{"Early", Entry("OneOf", {Level(1)})}, {"Later", Entry("AllTriggers", {Level(4)})}}));
    Start({10, 12, 0});
    EXPECT_FALSE(service->RateUs().IsShowAvailable()) << "met at the start: recorded, no prompt";
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->FiredIds, Strings{"Early"});
    EXPECT_EQ(Saved()->DisabledTriggers, Strings{"Early"});

    // Later is met during play: it joins the fired ids but not the disabled ones. That difference
    // is what tells an offered prompt from an entry that was merely recorded at a start.
    data->Player()->SetLevel(4);
    EXPECT_TRUE(service->RateUs().IsShowAvailable());
    EXPECT_EQ(Saved()->FiredIds, (Strings{"Early", "Later"}));
    EXPECT_EQ(Saved()->DisabledTriggers, Strings{"Early"});

    // Fired ids stay fired and get no triggers again.
    Start({10, 12, 5});
    // The offer survives the restart, and the ids below are not added a second time although both
    // level conditions still hold.
    EXPECT_TRUE(service->RateUs().IsShowAvailable());
    EXPECT_EQ(Saved()->FiredIds, (Strings{"Early", "Later"}));
}

TEST_F(RateUsStarts, ANextDayEntryMetDuringPlayIsRecordedAtTheNextDaysStartWithoutAPrompt) {
    UseConfig(Table({}), Table({{"Rate", Entry("AllTriggers", {Level(5), Session("NextDay")})}}));
    // With local time eight hours behind UTC, 23:50 and 23:59 on the 10th and 0:01 on the 11th all
    // fall on the 11th in UTC (07:50, 07:59 and 08:01). Comparing UTC days would therefore miss
    // the change that the last start depends on.
    offsetHours = -8;
    Start({10, 23, 50});
    data->Player()->SetLevel(5);
    EXPECT_FALSE(service->RateUs().IsShowAvailable());
    // The level condition is met and the session condition is still open, so the entry waits in
    // the saved record for a later start.
    ASSERT_EQ(Saved()->NextDayTriggers.size(), 1u);
    Start({10, 23, 59});
    EXPECT_EQ(Saved()->NextDayTriggers.size(), 1u) << "the same local day";
    EXPECT_TRUE(Saved()->FiredIds.empty());
    Start({11, 0, 1});
    // The waiting entry moves out of this list into the fired and the disabled ids. It was
    // completed by a start and not during play, so no prompt is offered.
    EXPECT_TRUE(Saved()->NextDayTriggers.empty());
    EXPECT_EQ(Saved()->FiredIds, Strings{"Rate"});
    EXPECT_EQ(Saved()->DisabledTriggers, Strings{"Rate"});
    EXPECT_FALSE(service->RateUs().IsShowAvailable());
}

TEST_F(RateUsStarts, TheConfirmationIsAskedAnewAtEveryStartWhileTheRecordKeepsIt) {
    UseConfig(Table({}), Table({{"Rate", Entry("OneOf", {Level(9)})}}));
    Start({10, 12, 0});
    EXPECT_FALSE(service->RateUs().IsRateUsConfirmed());
    service->RateUs().OnRateUsConfirmed();
    EXPECT_TRUE(service->RateUs().IsRateUsConfirmed());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(RateUsDataManager::ConfirmationKey), 1);
    Start({10, 12, 5});
    EXPECT_FALSE(service->RateUs().IsRateUsConfirmed());
    // The default of -1 tells a stored 0 from a missing key: the start has to write the 0 itself.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(RateUsDataManager::ConfirmationKey, -1), 0);
    // The saved record and the preference differ on purpose after a restart: the record keeps the
    // earlier answer while the preference is reset.
    EXPECT_TRUE(Saved()->IsRateUsConfirmed);
}

class ViewStarts : public GateStarts {
protected:
    // Collects the ids in the order of their announcement, repeats included. The listener captures
    // the fixture and hears nothing raised before this call.
    void Listen() {
        service->RemoteViews().ViewDownloadTriggered.Subscribe(
            [this](const Geartide::Triggers::ViewTriggerConfig& view) { views.push_back(view.Id()); });
    }
    // The load type is what the test varies: "Remote" views are announced and "BuiltIn" ones are
    // not, even when their conditions are met.
    static nlohmann::json View(const std::string& id, const std::string& loadType) {
        return {{"_id", id}, {"_viewType", "Popup"}, {"_loadType", loadType}};
    }
    Geartide::Triggers::TriggersService::FeatureFactory factory;
    Strings views;
};

TEST_F(ViewStarts, RemoteViewsAreAnnouncedByTheirConditionsAndBuiltInOnesNever) {
    // Three entries must stay silent throughout: BuiltIn because of its load type, Session because
    // its NextLaunch condition is not met in this run, and NoConditions because an empty OneOf has
    // nothing that could fire.
    UseConfig(Table({}), Table({}),
              Table({{"AtStart", Entry("OneOf", {Condition("Initial")}, View("AtStart", "Remote"))},
                     {"BuiltIn", Entry("OneOf", {Condition("Initial")}, View("BuiltIn", "BuiltIn"))},
                     {"Session", Entry("AllTriggers", {Level(1), Session("NextLaunch")}, View("Session", "Remote"))},
                     {"NoConditions", Entry("OneOf", {}, View("NoConditions", "Remote"))},
                     {"Twice", Entry("OneOf", {Level(2), Level(3)}, View("Twice", "Remote"))},
                     {"Both", Entry("AllTriggers", {Level(2), Level(4)}, View("Both", "Remote"))}}));
    // The announcements of the start are raised before anyone outside can listen: the manager
    // is started again to hear them.
    Start({10, 12, 0});
    Listen();
    // The same manager is initialised a second time, so this call must also replace the triggers
    // of the first. If those stayed active, the level changes below would announce each view more
    // often than expected.
    service->RemoteViews().Init(factory, *configs->Get<Geartide::Triggers::TriggersConfig>());
    EXPECT_EQ(views, Strings{"AtStart"});
    views.clear();
    // Level 2 fires Twice and half of Both, level 3 fires Twice again, and level 4 completes Both.
    // AllTriggers announces once, when its last condition is met.
    data->Player()->SetLevel(2);
    data->Player()->SetLevel(3);
    data->Player()->SetLevel(4);
    EXPECT_EQ(views, (Strings{"Twice", "Twice", "Both"})) << "OneOf announces at each trigger";
}

}  // namespace
