// Loading the progression graph from the text asset that TriggerStorage names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/Testing/TestHost.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "support/TempFolder.h"

namespace {

using Geartide::Triggers::TriggerSystem;
using ::testing::HasSubstr;

TEST(TriggerSystemLoad, ReadsTheGraphOfTheTextAssetThatTriggerStorageNames) {
    TestSupport::TempFolder content("trigger-load");
    // The storage asset names the graph by its path below Resources, extension included; the space
    // in the name has to survive the lookup.
    content.WriteResource("ConfigAssets/TriggerStorage", R"({"_configAsset": "ConfigGraph/Station 1.yaml"})");
    content.Write("Resources/ConfigGraph/Station 1.yaml", "BoxNodes: [{ID: bay, ContentId: Box_1, Level: 1}]\n");
    // Built after both files are written, from the folder's own options. The folder is declared
    // first so that it outlives the host.
    Engine::TestHost host(content.ContentOptions());
    host.BootEmpty();

    TriggerSystem system;
    system.Load();
    ASSERT_EQ(system.GraphData().BoxNodes.size(), 1u);
    EXPECT_EQ(system.GraphData().BoxNodes[0].ContentId, "Box_1");
    // A working load logs no error, so a fallback that happened to give a graph would still show
    // up here.
    EXPECT_TRUE(host.LogOfType(Engine::LogType::Error).empty());
}

TEST(TriggerSystemLoad, WithoutAGraphToReadTheLoadFails) {
    struct Case {
        const char* name;
        std::optional<std::string> storage;  // the TriggerStorage asset, when there is one
        std::optional<std::string> graph;    // the text of ConfigGraph/Test.yaml, when there is one
        // Null means that the log is not checked for this row, not that it has to be empty.
        const char* logged;
        const char* failure;
    };
    // The first two rows do have a readable graph in the folder, which shows that Load uses the
    // one the storage names and does not search for another. The last row differs from a valid
    // node by the case of one key, "Id" for "ID", and the load refuses it instead of dropping the
    // key.
    const Case cases[] = {
        {"no storage asset", std::nullopt, "BoxNodes: []", "Created new TriggerStorage", "no text asset"},
        {"no text named", R"({"_configAsset": null})", "BoxNodes: []", nullptr, "no text asset"},
        {"a missing text", R"({"_configAsset": "ConfigGraph/Gone.yaml"})", std::nullopt,
         "TriggerStorage: the text asset 'ConfigGraph/Gone.yaml' is missing.", "no text asset"},
        {"a graph that does not fit", R"({"_configAsset": "ConfigGraph/Test.yaml"})", "BoxNodes: [{Id: bay}]", nullptr,
         "Property 'Id' not found on type 'BoxNodeData'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and host for each row keep the files and the log of one case from deciding
        // the next.
        TestSupport::TempFolder content("trigger-load");
        if (c.storage) content.WriteResource("ConfigAssets/TriggerStorage", *c.storage);
        if (c.graph) content.Write("Resources/ConfigGraph/Test.yaml", *c.graph);
        Engine::TestHost host(content.ContentOptions());
        host.BootEmpty();

        TriggerSystem system;
        // The failure has to arrive as a runtime_error containing the given text. The rest of the
        // message is left open.
        try {
            system.Load();
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.failure));
        }
        // Checked after the throw: where a message is expected, it has been logged by the time
        // Load fails.
        if (c.logged) {
            EXPECT_TRUE(host.HasLog(Engine::LogType::Error, c.logged));
        }
    }
}

}  // namespace
