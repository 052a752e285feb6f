/*
 * Checks a serialized scene reference: reading it from JSON, writing its fields, and resolving it
 * to a loaded scene. Resolution goes by the stored name alone; the build index and asset path are
 * carried along as data and do not make a scene count as loaded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/TestHost.h"
#include "EngineExtensions/Scene/SceneReference.h"

using Brannock::SceneReference;

namespace {

class SceneReferenceTest : public ::testing::Test {
protected:
    SceneReferenceTest() { host.BootEmpty("Splash"); }
    Engine::TestHost host;
};

TEST_F(SceneReferenceTest, FindsTheLoadedSceneByName) {
    auto reference = nlohmann::json::parse(R"({"_sceneName":"Splash","_buildIndex":0,"_assetPath":"Scenes/Splash"})")
                         .get<SceneReference>();
    ASSERT_NE(reference.Scene(), nullptr);
    EXPECT_EQ(reference.Scene()->Name(), "Splash");
    EXPECT_TRUE(reference.IsLoaded());
    EXPECT_EQ(reference.AssetPath(), "Scenes/Splash");
    EXPECT_EQ(nlohmann::json(reference)["_sceneName"], "Splash");
}

TEST_F(SceneReferenceTest, NotLoadedEvenWithAValidBuildIndex) {
    // The JSON has no asset path here, and reading it must still succeed.
    auto reference = nlohmann::json::parse(R"({"_sceneName":"Main","_buildIndex":1})").get<SceneReference>();
    EXPECT_EQ(reference.BuildIndex(), 1);
    EXPECT_EQ(static_cast<int32_t>(reference), 1);
    EXPECT_EQ(reference.Scene(), nullptr);
    EXPECT_FALSE(reference.IsLoaded());

    // The reference itself is not touched between these checks. Its answer follows the scene
    // manager, so the lookup has to happen on each query and its result must not be cached.
    Engine::SceneManager::Current().CreateScene("Main");
    EXPECT_TRUE(reference.IsLoaded());
    Engine::SceneManager::Current().UnloadScene("Main");
    EXPECT_FALSE(reference.IsLoaded());
}

TEST_F(SceneReferenceTest, BuildIndexAndAssetPathAreWritable) {
    SceneReference reference;
    reference.SetBuildIndex(3);
    reference.SetAssetPath("Scenes/Main");
    EXPECT_EQ(static_cast<int32_t>(reference), 3);
    EXPECT_EQ(reference.AssetPath(), "Scenes/Main");
    EXPECT_FALSE(reference.IsLoaded());  // no name stored
}

}  // namespace
