// Skins granted by their unlock conditions: at once, at a later launch or on a later local day.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AssetManager/Progresses.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Skins/SkinTriggerDataManager.h"
#include "Scripts/Skins/SkinTypes.h"
#include "Scripts/Triggers/SessionTrigger.h"
#include "SkinsTestSupport.h"
#include "support/ConfigsTestSupport.h"
#include "support/TypeRegistration.h"

namespace {

using namespace SkinsTests;
using Engine::TimeSpan;
using Geartide::SkinTriggerDataManager;
using Geartide::Triggers::BaseFeatureTrigger;
using Geartide::Triggers::TriggerEventParams;

const TimeSpan kZone = TimeSpan::FromHours(5);

// Makes "Flag" triggers (met while the flag named by Param1 is up) and real session triggers;
// knows no other event type. Raising a flag unlocks the live triggers that watch it.
class FlagFactory : public Geartide::Triggers::IFeatureFactory {
public:
    class FlagTrigger : public BaseFeatureTrigger {
    public:
        FlagTrigger(FlagFactory& factory, const TriggerEventParams& params) : BaseFeatureTrigger(params), _factory(factory) {
            SetIsFeatureUnlocked(factory.flags[params.Param1]);
            _factory.live.push_back(this);
        }
        ~FlagTrigger() override { std::erase(_factory.live, this); }

    private:
        FlagFactory& _factory;
    };

    std::unique_ptr<BaseFeatureTrigger> GetTrigger(const TriggerEventParams& params) override {
        if (params.EventType == "Flag") return std::make_unique<FlagTrigger>(*this, params);
        if (params.EventType == "SessionTrigger") return std::make_unique<Geartide::Triggers::SessionTrigger>(params);
        return nullptr;
    }
    void Raise(const std::string& flag) {
        flags[flag] = true;
        for (auto* trigger : std::vector<FlagTrigger*>(live))
            if (trigger->TriggerParams().Param1 == flag && !trigger->IsFeatureUnlocked()) trigger->Unlock();
    }

    std::map<std::string, bool> flags;
    std::vector<FlagTrigger*> live;
};

nlohmann::json Flag(const std::string& name) { return {{"EventType", "Flag"}, {"Param1", name}}; }
nlohmann::json Session(const std::string& type) { return {{"EventType", "SessionTrigger"}, {"Param2", type}}; }
nlohmann::json Entry(const std::string& id, int unlockType, nlohmann::json params) {
    return {{"Id", id}, {"UnlockType", unlockType}, {"EventParams", std::move(params)}};
}

// One start of the game after another on the same save folder and skins config; each start has a
// host, a manager and the factory's flags as they are at that start.
class SkinGrants : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::RegisterTypes(&Geartide::RegisterSkinTypes); }

    void UseTriggers(std::vector<std::pair<nlohmann::json, nlohmann::json>> entries) {
        skinsConfig = {{"_defaultSkin", "main"}, {"_skinsTriggers", Dictionary(entries)}};
    }

    // Ends the previous start (if any) and starts anew at the given local time.
    void Start(int day, int hour, int minute, int second = 0) {
        manager.reset();
        configs.reset();
        host.reset();
        host = folder.StartHost();
        SetLocalTime(kZone, 2026, 3, day, hour, minute, second);
        configs = std::make_unique<TestSupport::ScriptedConfigsService>();
        configs->Serve("22222222222222222222222222222222", "SkinsConfig", skinsConfig, true);
        Brannock::Progresses progresses;
        configs->OnRegistered(progresses).Result();
        manager = std::make_unique<SkinTriggerDataManager>(configs.get());
        manager->SkinUnlocked.Subscribe([this](const std::string& id) { raised.push_back(id); });
        manager->Init(&factory).Result();
    }

    std::unique_ptr<SkinTriggerDataManager::UnlockData> Saved() {
        return Geartide::Data::Storage::LoadData<SkinTriggerDataManager::UnlockData>(manager->RelativeFilePath());
    }
    std::vector<std::string> Pending() {
        std::vector<std::string> ids;
        if (auto saved = Saved())
            for (const auto& entry : saved->Datas) ids.push_back(entry.Id);
        return ids;
    }

    SaveFolder folder;
    nlohmann::json skinsConfig;
    FlagFactory factory;
    std::unique_ptr<Engine::TestHost> host;
    std::unique_ptr<TestSupport::ScriptedConfigsService> configs;
    std::unique_ptr<SkinTriggerDataManager> manager;
    std::vector<std::string> raised;
};

TEST_F(SkinGrants, ANextDaySkinMetDuringPlayIsGrantedAtTheFirstStartAfterLocalMidnight) {
    struct Case {
        int metHour, metMinute;
        int startDay, startHour, startMinute, startSecond;
        bool granted;
    };
    const Case cases[] = {
        {23, 59, 11, 0, 0, 30, true},   // met just before midnight: the next morning is a later day
        {23, 59, 10, 23, 59, 50, false},  // the same evening is not
        {0, 1, 10, 23, 59, 59, false},    // met just after midnight: that whole day waits
        {0, 1, 11, 0, 0, 0, true},        // until the next midnight exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.metHour) + ":" + std::to_string(c.metMinute) + " -> day " +
                     std::to_string(c.startDay) + " " + std::to_string(c.startHour) + ":" + std::to_string(c.startMinute));
        std::filesystem::remove_all(folder.Path());
        factory.flags.clear();
        raised.clear();
        UseTriggers({{"cowboy", Entry("cowboy", 1, {Flag("level"), Session("NextDay")})}});

        Start(10, c.metHour, c.metMinute - 1);
        SetLocalTime(kZone, 2026, 3, 10, c.metHour, c.metMinute);
        factory.Raise("level");
        EXPECT_FALSE(manager->IsSkinUnlocked("cowboy"));
        EXPECT_EQ(Pending(), std::vector<std::string>{"cowboy"});

        Start(c.startDay, c.startHour, c.startMinute, c.startSecond);
        EXPECT_EQ(manager->IsSkinUnlocked("cowboy"), c.granted);
        EXPECT_EQ(Pending().empty(), c.granted);
        ASSERT_TRUE(Saved());
        EXPECT_EQ(Saved()->UnlockedSkins.Contains("cowboy"), c.granted);
        // A grant of a pending skin at a start raises nothing: the skin service reads the set.
        EXPECT_TRUE(raised.empty());
    }
}

TEST_F(SkinGrants, APendingSkinWhoseConditionsLapsedStaysPendingAndIsWatchedAgain) {
    UseTriggers({{"cowboy", Entry("cowboy", 1, {Flag("level"), Session("NextDay")})}});
    Start(10, 12, 0);
    factory.Raise("level");
    ASSERT_EQ(Pending(), std::vector<std::string>{"cowboy"});

    factory.flags["level"] = false;
    Start(12, 12, 0);
    EXPECT_FALSE(manager->IsSkinUnlocked("cowboy"));
    EXPECT_EQ(Pending(), std::vector<std::string>{"cowboy"});
    // Watched again: meeting the conditions once more files another pending entry.
    factory.Raise("level");
    EXPECT_EQ(Pending(), (std::vector<std::string>{"cowboy", "cowboy"}));
    EXPECT_FALSE(manager->IsSkinUnlocked("cowboy"));

    Start(13, 9, 0);
    EXPECT_TRUE(manager->IsSkinUnlocked("cowboy"));
}

TEST_F(SkinGrants, ConditionsMetDuringPlayGrantAtOnceUnlessASessionTriggerHoldsThemBack) {
    UseTriggers({
        {"all", Entry("all", 1, {Flag("a"), Flag("b")})},
        {"one", Entry("one", 2, {Flag("c"), Flag("d")})},
        {"launch", Entry("launch", 1, {Flag("e"), Session("NextLaunch")})},
        {"none", Entry("none", 0, {Flag("f"), Flag("g")})},
    });
    Start(10, 12, 0);
    factory.Raise("a");
    factory.Raise("c");
    factory.Raise("f");
    EXPECT_EQ(raised, std::vector<std::string>{"one"});
    factory.Raise("b");
    factory.Raise("d");
    factory.Raise("g");
    factory.Raise("e");
    EXPECT_EQ(raised, (std::vector<std::string>{"one", "all", "none"}));
    EXPECT_FALSE(manager->IsSkinUnlocked("launch"));
    ASSERT_TRUE(Saved());
    EXPECT_TRUE(Saved()->UnlockedSkins.Contains("all"));
    EXPECT_TRUE(Saved()->Datas.empty());

    // The next launch grants the held-back skin, with the event, since its conditions still hold.
    raised.clear();
    Start(10, 12, 5);
    EXPECT_TRUE(manager->IsSkinUnlocked("launch"));
    EXPECT_EQ(raised, std::vector<std::string>{"launch"});
}

TEST_F(SkinGrants, AtAStartConditionsAlreadyMetGrantOnceAndEntriesWithoutConditionsAreSkipped) {
    UseTriggers({
        {"met", Entry("met", 1, {Flag("a")})},
        {"any", Entry("any", 0, {Flag("x"), Flag("a")})},
        {"bare", Entry("bare", 1, nlohmann::json::array())},
        {"unknown", Entry("unknown", 1, {{{"EventType", "Nope"}}, Flag("b")})},
    });
    factory.flags["a"] = true;
    Start(10, 12, 0);
    EXPECT_EQ(raised, (std::vector<std::string>{"met", "any"}));
    EXPECT_FALSE(manager->IsSkinUnlocked("bare"));
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "Trigger for Nope not found"));

    // An unknown condition is left out; the others still decide.
    factory.Raise("b");
    EXPECT_TRUE(manager->IsSkinUnlocked("unknown"));

    raised.clear();
    Start(10, 13, 0);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
