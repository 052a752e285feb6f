// Built-in resources that fail to load: read once per run, their error logged once.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/FileRead.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Template.h"
#include "Engine/Testing/TestHost.h"
#include "support/FileOpens.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Resources;

struct Tuning {
    int speed = 2;
    // Throws if the key is missing or its value isn't a number, as with "fast" below, which makes
    // the load fail although the JSON itself is valid.
    void FromJson(const nlohmann::json& j) { speed = j.at("speed").get<int>(); }
};

// Each case runs in its own folder and host: look up a bad file a hundred times, fix it in place,
// then drop the remembered failure and look again.
TEST(ResourceFailures, AResourceThatFailsToLoadIsReadAndLoggedOncePerRun) {
    struct Case {
        const char* what;
        const char* file;          // in the content folder
        std::string bad;           // empty: a file one byte over the content limit
        const char* error;         // a part of the one logged error
        // True when each look-up the case makes comes back empty.
        std::function<bool()> lookUpGivesNothing;
        std::function<void()> unload;
        std::string good;          // the file fixed: found once the failure is dropped
    };
    // Builds the look-up for a path. The lambda keeps only the pointer, which is fine for the
    // string literals passed below.
    const auto tuningGivesNothing = [](const char* path) {
        return [path] {
            // Three ways of reading the same resource. Together they may cause only one read and
            // one logged error, so they have to share the remembered failure.
            return Resources::Load<Tuning>(path) == nullptr && Resources::Read<Tuning>(path) == nullptr &&
                   !Resources::LoadJsonConfig<Tuning>(path, "blank Tuning").loaded;
        };
    };
    const Case cases[] = {
        {"not JSON", "Resources/Config/NotJson.json", "{ speed: ", "is not valid JSON",
         tuningGivesNothing("Config/NotJson"), Resources::UnloadAll, R"({"speed": 7})"},
        {"not a Tuning", "Resources/Config/WrongShape.json", R"({"speed": "fast"})", "couldn't be read as",
         tuningGivesNothing("Config/WrongShape"), Resources::UnloadAll, R"({"speed": 7})"},
        {"too long a config", "Resources/Config/Long.json", "", "bytes, more than the 16777216 bytes it may be",
         tuningGivesNothing("Config/Long"), Resources::UnloadAll, R"({"speed": 7})"},
        {"too long a text", "Resources/Graph/Long.yaml", "", "bytes, more than the 16777216 bytes it may be",
         [] { return Resources::LoadText("Graph/Long.yaml") == nullptr; }, Resources::UnloadAll, "a: 1"},
        {"a bad template", "Templates/Bad.json", R"({"name": 5})", "Template 'Templates/Bad' couldn't be loaded",
         [] { return Engine::Template::Load("Templates/Bad") == nullptr; }, Engine::Template::UnloadAll,
         R"({"name": "Good"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempFolder content("resource-failures");
        const fs::path file = content.Path() / c.file;
        if (c.bad.empty()) {
            content.Write(c.file, "");
            // One byte over the limit, so a file of exactly the limit isn't what is tested.
            fs::resize_file(file, Engine::MaxContentFileBytes + 1);  // sparse: refused by its size alone
        } else {
            content.Write(c.file, c.bad);
        }
        // Started after the bad file is in place. The log is cleared and the watcher set up after
        // booting, so only the look-ups below are counted.
        Engine::TestHost host(content.ContentOptions());
        host.BootEmpty();
        host.ClearLog();
        TestSupport::FileOpens opens(file);
        // If the watcher isn't running, a count of opens means nothing, so the test stops.
        ASSERT_TRUE(opens.Watching());

        for (int i = 0; i < 100; ++i) ASSERT_TRUE(c.lookUpGivesNothing()) << "look-up " << i;
        EXPECT_EQ(opens.Count(), 1);
        EXPECT_EQ(host.CountLog(c.error), 1);

        // Fixed in place, the file is still not read again in this run, until the failure is dropped.
        content.Write(c.file, c.good);
        // Writing the file may itself be counted as an open, so the comparison starts from the
        // count after the write.
        const int afterFix = opens.Count();
        EXPECT_TRUE(c.lookUpGivesNothing());
        EXPECT_EQ(opens.Count(), afterFix);
        c.unload();
        // Dropping the failure is enough for the fixed file to be read in the same run.
        EXPECT_FALSE(c.lookUpGivesNothing());
    }
}

// A failure belongs to the type asked for: "fast" is no int for Tuning, yet the same file is valid
// JSON and must still load as such.
TEST(ResourceFailures, AFileThatDoesNotFitOneTypeStillLoadsAsAnother) {
    TestSupport::TempFolder content("resource-types");
    content.WriteResource("Config/Tuning", R"({"speed": "fast"})");
    Engine::TestHost host(content.ContentOptions());
    host.BootEmpty();
    EXPECT_EQ(Resources::Load<Tuning>("Config/Tuning"), nullptr);
    auto json = Resources::Load<nlohmann::json>("Config/Tuning");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ((*json)["speed"], "fast");
}

// Unlike a file that fails to load, a missing one isn't remembered, so it is found later without
// any unload.
TEST(ResourceFailures, AMissingResourceIsFoundOnceItAppears) {
    TestSupport::TempFolder content("resource-missing");
    Engine::TestHost host(content.ContentOptions());
    host.BootEmpty();
    EXPECT_EQ(Resources::Load<Tuning>("Config/Late"), nullptr);
    // Written while the host is already running and after the first look-up came back empty.
    content.WriteResource("Config/Late", R"({"speed": 9})");
    auto late = Resources::Load<Tuning>("Config/Late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->speed, 9);
    // A missing resource is an ordinary answer, not an error in the log.
    EXPECT_TRUE(host.LogOfType(Engine::LogType::Error).empty());
}

}  // namespace
