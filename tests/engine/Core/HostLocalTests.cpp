#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/ConfigAsset.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Testing/TestHost.h"
#include "support/TempFolder.h"

namespace {

// Writes its life to a journal, so a test sees when a run's value is made and dropped.
struct Tracked {
    static inline std::vector<std::string>* journal = nullptr;
    int value = 0;
    Tracked() { Note("made"); }
    ~Tracked() { Note("dropped"); }
    static void Note(const char* what) {
        if (journal) journal->push_back(what);
    }
};

TEST(HostLocal, EachHostGetsItsOwnValueDroppedWhenTheHostEnds) {
    std::vector<std::string> journal;
    Tracked::journal = &journal;
    Engine::HostLocal<Tracked> local;
    {
        Engine::TestHost host;
        local.Get().value = 5;
        EXPECT_EQ(local.Get().value, 5);
        EXPECT_EQ(journal, (std::vector<std::string>{"made"}));
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"made", "dropped"}));

    // Without a host, one value serves until a host appears; that host starts afresh.
    local.Get().value = 3;
    EXPECT_EQ(local.Get().value, 3);
    {
        Engine::TestHost host;
        EXPECT_EQ(local.Get().value, 0);
        local.Get().value = 8;
        local.Reset();
        EXPECT_EQ(local.Get().value, 0);
    }
    EXPECT_EQ(local.Get().value, 0);
    Tracked::journal = nullptr;  // the value without a host goes with `local`
}

struct Tuning {
    int speed = 2;
    std::string label = "blank";
    void FromJson(const nlohmann::json& j) {
        speed = j.at("speed").get<int>();
        label = j.value("label", label);
    }
};

TEST(JsonConfigLoader, ReadsTheAssetOrGivesTheBlankConfigWithTheLoggedError) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        bool loaded;
        int speed;
        std::string label;
        std::vector<std::string> errors;  // parts of the logged errors, in order
    };
    const Case cases[] = {
        {"Found", R"({"speed": 7})", true, 7, "blank", {}},
        {"Missing", nullptr, false, 2, "blank", {"no Tuning here"}},
        {"NotJson", "{ speed: ", false, 2, "blank", {"The resource 'Config/NotJson' is not valid JSON", "no Tuning"}},
        {"WrongShape", R"({"label": "x"})", false, 2, "blank",
         {"The resource 'Config/WrongShape' couldn't be read as", "no Tuning"}},
    };
    TestSupport::TempFolder content("json-config");
    for (const auto& c : cases)
        if (c.text) content.WriteResource(std::string("Config/") + c.name, c.text);
    Engine::TestHost host(content.ContentOptions());
    for (const auto& c : cases) {
        host.ClearLog();
        auto config = Engine::Resources::LoadJsonConfig<Tuning>(std::string("Config/") + c.name, "no Tuning here");
        ASSERT_NE(config.asset, nullptr) << c.name;
        EXPECT_EQ(config.loaded, c.loaded) << c.name;
        EXPECT_EQ(config.asset->speed, c.speed) << c.name;
        EXPECT_EQ(config.asset->label, c.label) << c.name;
        auto errors = host.LogOfType(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), c.errors.size()) << c.name;
        for (std::size_t i = 0; i < errors.size(); ++i)
            EXPECT_NE(errors[i].message.find(c.errors[i]), std::string::npos) << c.name << ": " << errors[i].message;
    }
    // Read fresh each call: the singletons that keep a config decide how long it lives.
    EXPECT_NE(Engine::Resources::LoadJsonConfig<Tuning>("Config/Found", "").asset,
              Engine::Resources::LoadJsonConfig<Tuning>("Config/Found", "").asset);
}

struct NamedTuning : Engine::ConfigAsset {
    int speed = 2;
    static inline int loads = 0;
    void FromJson(const nlohmann::json& j) { speed = j.at("speed").get<int>(); }
};

TEST(JsonConfigLoader, KeepsOneConfigPerRunAndTypeFoundOrBlank) {
    TestSupport::TempFolder content("cached-config");
    content.WriteResource("Config/Tuned", R"({"speed": 7})");
    auto countLoad = [](NamedTuning&) { ++NamedTuning::loads; };
    NamedTuning::loads = 0;
    {
        Engine::TestHost host(content.ContentOptions());
        NamedTuning& found = Engine::Resources::Config<NamedTuning>("Config/Tuned", "no tuning", countLoad);
        EXPECT_EQ(found.speed, 7);
        EXPECT_EQ(found.Name(), "Tuned");
        EXPECT_EQ(&Engine::Resources::Config<NamedTuning>("Config/Tuned", "no tuning", countLoad), &found);
        EXPECT_EQ(NamedTuning::loads, 1);

        // The blank config is kept too: its error comes once, and it has no name.
        NamedTuning& blank = Engine::Resources::Config<NamedTuning>("Config/Absent", "no tuning", countLoad);
        EXPECT_EQ(&Engine::Resources::Config<NamedTuning>("Config/Absent", "no tuning", countLoad), &blank);
        EXPECT_EQ(blank.speed, 2);
        EXPECT_EQ(blank.Name(), "");
        EXPECT_EQ(host.LogOfType(Engine::LogType::Error).size(), 1u);
        EXPECT_EQ(NamedTuning::loads, 1);

        // Another type at the same path is a config of its own.
        EXPECT_EQ(Engine::Resources::Config<Tuning>("Config/Tuned", "no tuning").speed, 7);

        // A destroyed config is read again, and so is a forgotten one.
        Engine::ConfigAsset::Destroy(&found);
        NamedTuning& again = Engine::Resources::Config<NamedTuning>("Config/Tuned", "no tuning", countLoad);
        EXPECT_FALSE(again.IsDestroyed());
        EXPECT_EQ(NamedTuning::loads, 2);
        Engine::Resources::ForgetConfig<NamedTuning>("Config/Tuned");
        Engine::Resources::Config<NamedTuning>("Config/Tuned", "no tuning", countLoad);
        EXPECT_EQ(NamedTuning::loads, 3);
    }
    // The next run reads its own.
    Engine::TestHost host(content.ContentOptions());
    Engine::Resources::Config<NamedTuning>("Config/Tuned", "no tuning", countLoad);
    EXPECT_EQ(NamedTuning::loads, 4);
}

}  // namespace
