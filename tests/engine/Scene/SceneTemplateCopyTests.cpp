// Scenes that hold copies of templates: where the copies go, their own references, the scene's
// overrides, and the files that are refused before anything is built.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Host/Host.h"
#include "Engine/Host/SplashScreen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/UI/RectTransform.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace {

// Gives each test its own content folder with a Panel template and a Host scene that uses it
// twice: once as a root with a new name and position, once as a child that overrides the active
// flag and nothing else.
class SceneTemplateCopyTest : public ::testing::Test {
protected:
    // The folder is declared further down but already exists here, because members are initialised
    // before the constructor body runs. Types are registered before a host reads the files that
    // name RectTransform.
    SceneTemplateCopyTest() {
        TestSupport::RegisterTypes();
        content.Write("UI/Panel.json", R"({ "name": "Panel", "components": [ { "type": "RectTransform" } ],
            "children": [ { "name": "Title", "position": [0, 2, 0] } ] })");
        content.Write("Scenes/Host.json", R"({ "objects": [
            { "template": "UI/Panel", "name": "Left", "position": [-3, 0, 0] },
            { "name": "Root", "children": [ { "template": "UI/Panel", "active": false } ] } ] })");
    }

    TestSupport::TempFolder content{"template-copies"};
};

TEST_F(SceneTemplateCopyTest, ACopyStandsWhereTheSceneSaysWithTheTemplatesObjectsAndTheScenesOverrides) {
    Engine::TestHost host(content.ContentOptions());
    host.Boot("Host");
    Engine::Scene* scene = host.Scenes().GetSceneByName("Host");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootCount(), 2);
    // Roots keep the order of the file, so index 0 is the copy "Left" and index 1 is the plain
    // object "Root".
    Engine::SceneObject* left = scene->GetRootSceneObjects()[0];
    EXPECT_EQ(left->Name(), "Left");
    EXPECT_FLOAT_EQ(left->GetTransform()->Position().x, -3);
    ASSERT_NE(left->GetTransform()->Find("Title"), nullptr);
    EXPECT_NE(left->GetComponent<Engine::RectTransform>(), nullptr);
    Engine::Transform* nested = scene->GetRootSceneObjects()[1]->GetTransform()->Find("Panel");
    ASSERT_NE(nested, nullptr) << "a copy as a child keeps the template's name";
    EXPECT_FALSE(nested->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(SceneTemplateCopyTest, AFileWithACopyThatCannotBeMadeIsRefusedBeforeAnythingIsBuilt) {
    struct Case {
        const char* what;
        const char* scene;
        const char* says;
    };
    // The last column is a part of the expected error text. In the first case "A" stands ahead of
    // the broken copy, so a loader that built objects while still checking the file would leave
    // "A" behind for the Find at the end of the loop.
    const Case cases[] = {
        {"a missing template", R"({ "objects": [ { "name": "A" }, { "template": "UI/Nowhere" } ] })", "couldn't be loaded"},
        {"a way out of the content folder", R"({ "objects": [ { "template": "../Panel" } ] })", "inside the content folder"},
        {"an absolute path", R"({ "objects": [ { "template": "/etc/Panel" } ] })", "inside the content folder"},
        {"a key a copy has not", R"({ "objects": [ { "template": "UI/Panel", "components": [] } ] })", "unknown key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content.Write("Scenes/Bad.json", c.scene);
        // Bad.json is rewritten for each case, and a new host per case keeps one refused load from
        // influencing the next.
        Engine::TestHost host(content.ContentOptions());
        host.BootEmpty();
        // Taken after the empty boot, so the later comparison holds however many scenes such a
        // boot counts.
        const int scenes = host.Scenes().SceneCount();
        try {
            host.Scenes().LoadSceneImmediate("Bad", true);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_EQ(host.Scenes().SceneCount(), scenes);
        EXPECT_EQ(Engine::SceneObject::Find("A"), nullptr);
    }
}

TEST(EngineSplashScreenTest, AHeadlessRunHasItOverAtOnceAndATestCanHoldIt) {
    Engine::TestHost host;
    EXPECT_TRUE(Engine::SplashScreen::IsFinished());
    // The state is static, not part of the host object, so Begin and Stop work without a scene
    // being booted.
    Engine::SplashScreen::Begin();
    EXPECT_FALSE(Engine::SplashScreen::IsFinished());
    Engine::SplashScreen::Stop();
    EXPECT_TRUE(Engine::SplashScreen::IsFinished());
}

}  // namespace
