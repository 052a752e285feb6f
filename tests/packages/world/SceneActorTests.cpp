/*
 * Follows an actor that is also a scene component: it awakes when added to its object, joins the
 * world through AddActor like any other actor, and leaves on Dispose. Cloning it gives an actor
 * that belongs to no world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "World/SceneActor.h"
#include "WorldTestSupport.h"

namespace WorldTest {
namespace {

using ::testing::ElementsAre;

class MarkerActor : public Brannock::SceneActor {
    ENGINE_COMPONENT(MarkerActor)

public:
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

using SceneActorTest = WorldFixture;

TEST_F(SceneActorTest, AComponentActorAwakesWithItsObjectAndLivesInTheWorldUntilDisposed) {
    AddRecording("a");
    Engine::SceneObject* object = Engine::SceneObject::Create("Marker");
    auto* marker = object->AddComponent<MarkerActor>();
    EXPECT_EQ(marker->awakes, 1);
    EXPECT_EQ(marker->Transform(), object->GetTransform());
    journal.clear();

    world.AddActor(marker).Result();
    EXPECT_EQ(marker->World, &world);
    EXPECT_THAT(world.Actors(), ElementsAre(marker));

    // A clone is a new actor, in no world.
    auto* clone = Engine::Object::Instantiate(*marker);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->World, nullptr);

    marker->Dispose();
    // The name shows as "?" because the recorder can name a TestActor only. The clone adds no
    // entries, so Instantiate offered it to no system.
    EXPECT_THAT(journal, ElementsAre("a add ?", "a remove ?"));
    EXPECT_TRUE(world.Actors().empty());
}

}  // namespace
}  // namespace WorldTest
