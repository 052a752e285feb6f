/*
 * Drives a carry stack through adding, taking out, changing holder and reusing pooled items, and
 * checks where each item ends up. Adding an item throws it towards the holder, and it takes frames
 * to land, so the tests choose whether to let items land between steps or to act while they fly.
 * Expected heights follow from item sizes: an item's centre lies at the sum of the sizes below it
 * plus half its own. The fixture records each state change, which shows when the stack becomes
 * occupied or empty.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "support/CharacterTestSupport.h"

namespace CharacterTests {
namespace {

using Geartide::CarriableObjectActor;
using Geartide::CarriableType;
using ::testing::ElementsAre;

class CarryTest : public CharacterContentTest {
protected:
    // The base set-up comes first, since the scene objects are made on what it prepares. Layer 9
    // is given to the bone before it becomes the container, so that items can be seen taking it
    // over.
    void SetUp() override {
        CharacterContentTest::SetUp();
        bone = Engine::SceneObject::Create("Bone");
        bone->SetLayer(9);
        stack = Engine::SceneObject::Create("Storekeeper")->AddComponent<Geartide::AssistantCarryController>();
        stack->Init(3);
        stack->SetContainer(bone);
        stack->StateChanged.Subscribe([this](bool state) { states.push_back(state); });
    }

    // Runs no frames of its own between the adds, so with several types the items are in flight
    // together. A caller who wants them landed one by one passes one type at a time and calls
    // Land.
    std::vector<CarriableObjectActor*> Fill(const std::vector<CarriableType>& types) {
        std::vector<CarriableObjectActor*> items;
        for (auto type : types) {
            items.push_back(MakeItem(type));
            stack->Add(items.back());
        }
        return items;
    }
    // Long enough for every arc to land.
    void Land() { host->RunFrames(30, 0.02f); }
    static float Height(CarriableObjectActor* item) { return item->Transform()->LocalPosition().y; }

    Engine::SceneObject* bone = nullptr;
    Geartide::AssistantCarryController* stack = nullptr;
    std::vector<bool> states;
};

TEST_F(CarryTest, ItemsLandStackedOnTheBoneAndTheRestSinksWhenOneIsTakenOut) {
    // Each lands before the next comes: a new item's height is taken from where the top one is.
    std::vector<CarriableObjectActor*> items;
    for (auto type : {CarriableType::Absorber, CarriableType::Piston, CarriableType::Snack}) {
        items.push_back(Fill({type})[0]);
        Land();
    }
    for (auto* item : items) {
        EXPECT_EQ(item->Transform()->Parent(), bone->GetTransform());
        EXPECT_EQ(item->GetSceneObject()->Layer(), 9) << "items take the holder's layer";
    }
    // The sizes are 0.2, 0.3 and 0.2, so the centres are 0.1, then 0.2 + 0.15 = 0.35, then 0.5 +
    // 0.1 = 0.6.
    EXPECT_NEAR(Height(items[0]), 0.1f, 1e-5f);
    EXPECT_NEAR(Height(items[1]), 0.35f, 1e-5f);
    EXPECT_NEAR(Height(items[2]), 0.6f, 1e-5f);

    EXPECT_EQ(stack->GetObjet(CarriableType::Piston), items[1]);
    // No frame runs after the piston is taken: a landed item drops by the full 0.3 at once.
    EXPECT_NEAR(Height(items[2]), 0.3f, 1e-5f);
    EXPECT_THAT(stack->Items(), ElementsAre(items[0], items[2]));
}

// Thrown one right after another, each is in flight when the next comes: the heights follow the
// stack, not where the items below happen to be on their way.
TEST_F(CarryTest, ItemsThrownInQuickSuccessionLandAtTheirStackHeights) {
    auto items = Fill({CarriableType::Absorber, CarriableType::Piston, CarriableType::Snack});
    Land();
    EXPECT_NEAR(Height(items[0]), 0.1f, 1e-5f);
    EXPECT_NEAR(Height(items[1]), 0.35f, 1e-5f);
    EXPECT_NEAR(Height(items[2]), 0.6f, 1e-5f);

    // One taken out from under items still flying: they land where the stack now has room.
    auto more = Fill({CarriableType::Piston});
    // Three frames are 0.06 s, so the new piston is still flying. It was heading for 0.7 + 0.15 =
    // 0.85 and has to land 0.3 lower, at 0.55.
    host->RunFrames(3, 0.02f);
    EXPECT_EQ(stack->GetObjet(CarriableType::Piston), items[1]);
    Land();
    EXPECT_NEAR(Height(items[2]), 0.3f, 1e-5f);
    EXPECT_NEAR(Height(more[0]), 0.55f, 1e-5f);
}

TEST_F(CarryTest, TakingOutFindsTheLowestOfATypeAndTheStateChangesOnlyAtTheEnds) {
    auto items = Fill({CarriableType::Absorber, CarriableType::Snack, CarriableType::Snack});
    EXPECT_THAT(states, ElementsAre(true)) << "only the first add reports";
    EXPECT_EQ(stack->GetObjet(CarriableType::Piston), nullptr);
    EXPECT_EQ(stack->CarriedItemsCount(), 3);
    EXPECT_EQ(stack->GetObjet(CarriableType::Snack), items[1]);
    // TopObject only looks, while GetTopObject on the next line removes the same item.
    EXPECT_EQ(stack->TopObject(), items[2]);
    EXPECT_EQ(stack->GetTopObject(), items[2]);
    EXPECT_THAT(states, ElementsAre(true));
    EXPECT_TRUE(stack->HasObject(CarriableType::Absorber));
    EXPECT_EQ(stack->GetObjet(CarriableType::Absorber), items[0]);
    EXPECT_THAT(states, ElementsAre(true, false));
    EXPECT_EQ(stack->GetTopObject(), nullptr);
    EXPECT_THAT(states, ElementsAre(true, false)) << "an empty stack stays silent";
}

TEST_F(CarryTest, CapacityCountsTheBonus) {
    stack->BonusCapacity = 2;
    // Three places plus a bonus of two give five. The check comes before the add, so the sixth
    // entry is asked with five items on the stack and is the first refusal.
    const bool expected[] = {true, true, true, true, true, false};
    for (int count = 0; count <= 5; ++count) {
        EXPECT_EQ(stack->CanCarry(), expected[count]) << count << " items";
        stack->Add(MakeItem(CarriableType::Snack));
    }
    EXPECT_EQ(stack->CarriedItemsCount(), 6) << "Add itself refuses nothing";
}

TEST_F(CarryTest, AnItemTakenOutInFlightStaysWhereItWas) {
    auto* item = Fill({CarriableType::Snack})[0];
    host->RunFrames(5, 0.02f);
    ASSERT_EQ(stack->GetTopObject(), item);
    // The item is 0.1 s into its flight. The exact comparison after landing time proves that its
    // movement ended with the removal.
    const glm::vec3 stopped = item->Transform()->Position();
    Land();
    EXPECT_NE(item->Transform()->Parent(), bone->GetTransform());
    EXPECT_EQ(item->Transform()->Position(), stopped);
}

TEST_F(CarryTest, ANewHolderTakesTheWholeStackInOrderAtOnce) {
    auto items = Fill({CarriableType::Piston, CarriableType::Absorber});
    Land();
    auto* holder = Engine::SceneObject::Create("Holder");
    stack->SetContainer(holder);
    EXPECT_THAT(stack->Items(), ElementsAre(items[0], items[1]));
    for (auto* item : items) EXPECT_EQ(item->Transform()->Parent(), holder->GetTransform());
    // No frames run after the change of holder, so the heights are set directly: 0.15 for the
    // piston, then 0.3 + 0.1 = 0.4 for the absorber.
    EXPECT_NEAR(Height(items[0]), 0.15f, 1e-5f);
    EXPECT_NEAR(Height(items[1]), 0.4f, 1e-5f);
}

TEST_F(CarryTest, AnItemBackInThePoolDropsItsViewAndTakesANewOneWithItsNextType) {
    auto* item = MakeItem(CarriableType::Piston);
    auto* view = item->View();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(item->Size().y, 0.3f);
    // The raw pointer cannot tell that its view is gone, whereas the Ref turns false once the
    // object is destroyed.
    Engine::Ref<Geartide::CarriableView> viewRef(view);
    item->OnReleased();
    host->RunFrames(1);
    EXPECT_FALSE(viewRef);
    EXPECT_EQ(item->View(), nullptr);
    auto again = item->Init(CarriableType::Snack);
    ASSERT_TRUE(Finish(again));
    ASSERT_NE(item->View(), nullptr);
    EXPECT_EQ(item->Type(), CarriableType::Snack);
    EXPECT_FLOAT_EQ(item->Size().y, 0.2f);
}

}  // namespace
}  // namespace CharacterTests
