/*
 * Drives a draggable item across two drop slots with simulated touches and checks what each side
 * is told and in which order. Item and Slot write their callbacks as text into one shared
 * Journal(), so events from both sides can be compared as a single sequence. A drag leaves the
 * touch down, which lets a test look at the pressed state before it lifts or cancels.
 */
#include "ScreenFixture.h"

#include <algorithm>

#include "UIFramework/Control/Container/DragNDrop/DataDragElement.h"
#include "UIFramework/Control/Container/DragNDrop/IDropContainer.h"

namespace UiScreenTests {

class Slot : public Engine::Behaviour, public UI::IDragItemHoverable {
    ENGINE_COMPONENT(Slot)
public:
    Slot() = default;
    Slot(const Slot&) = default;
    void OnHoverEnter() override { Note(*this, "OnHoverEnter"); }
    void OnHoverOver() override { Note(*this, "OnHoverOver"); }
    void OnHoverExit() override { Note(*this, "OnHoverExit"); }
};

class Item : public UI::DataDragElement<int> {
    ENGINE_COMPONENT(Item)
public:
    Item() = default;
    Item(const Item&) = default;
    bool IsSelected() const override { return selected; }
    // The cast gives null both for a null container and for one that is not a Slot, so either is
    // journalled as "Dropped over nothing".
    void OnDroppedOver(UI::IDragItemHoverable* container) override {
        auto* slot = dynamic_cast<Slot*>(container);
        Journal().push_back("Dropped over " + (slot ? slot->Name() : std::string("nothing")));
    }
    void OnSetData(const int& data) override { Journal().push_back("Data " + std::to_string(data)); }
    bool selected = true;
};

class DragTest : public ScreenFixture {
protected:
    // A covers x from -1 to 1 and B from 2 to 4, so the points 0 and 3 in the tests hit the slots'
    // centres, while the start at -3 is clear of both.
    DragTest() {
        MakeCamera("UI Camera", UiLayer, 1);
        item = MakeControl<Item>("Item", {-3, 0, 0}, {1, 1});
        MakeControl<Slot>("A", {0, 0, 1}, {2, 2});
        MakeControl<Slot>("B", {3, 0, 1}, {2, 2});
    }
    // Through world points.
    void Drag(std::initializer_list<glm::vec2> path) {
        std::vector<glm::vec2> screen;
        for (const auto& p : path) screen.push_back(ScreenOf(p));
        TestSupport::Drag(host, screen);
    }
    Item* item = nullptr;
};

TEST_F(DragTest, TheDropIsReportedBeforeTheContainerHearsItsExit) {
    Drag({{-3, 0}, {0, 0}, {3, 0}});
    EXPECT_TRUE(item->IsPressed());
    EXPECT_TRUE(item->IsHorizontalMoved());
    EXPECT_TRUE(item->IsHorizontalTouchDragged());
    EXPECT_FALSE(item->IsVerticalMoved());
    TestSupport::Lift(host);
    EXPECT_FALSE(item->IsPressed());
    EXPECT_NEAR(item->Position2D().x, 3, 1e-4);
    std::vector<std::string> slots;
    for (const auto& e : Journal())
        if (e.rfind("A.", 0) == 0 || e.rfind("B.", 0) == 0 || e.rfind("Dropped", 0) == 0) slots.push_back(e);
    // Must stop the test on a short list, because size() - 2 below would wrap round. Five is an
    // enter and an exit per slot plus the drop; OnHoverOver entries pass the filter too, so only a
    // lower bound is possible.
    ASSERT_GE(slots.size(), 5u);
    EXPECT_EQ(slots.front(), "A.OnHoverEnter");
    const auto exitA = std::find(slots.begin(), slots.end(), "A.OnHoverExit");
    const auto enterB = std::find(slots.begin(), slots.end(), "B.OnHoverEnter");
    EXPECT_LT(exitA, enterB);
    EXPECT_EQ(slots[slots.size() - 2], "Dropped over B");
    EXPECT_EQ(slots.back(), "B.OnHoverExit");
}

TEST_F(DragTest, ReleasingOverNothingReportsAnEmptyDropAndACancelReportsNone) {
    Drag({{-3, 0}, {-3, 3}});
    TestSupport::Lift(host);
    EXPECT_EQ(Count("Dropped over nothing"), 1);
    EXPECT_TRUE(item->IsVerticalMoved());

    Journal().clear();
    // The first drag moved the item, so this one has to start at (-3, 3) to pick it up.
    Drag({{-3, 3}, {0, 0}});
    EXPECT_EQ(Count("A.OnHoverEnter"), 1);
    item->OnCancel();  // what the holdable handler tells a cancelled touch's control
    EXPECT_EQ(Count("A.OnHoverExit"), 1);
    EXPECT_FALSE(item->IsPressed());
    EXPECT_EQ(Count("Dropped over A"), 0);
}

TEST_F(DragTest, AnUnselectedElementStaysAndTracksNoContainer) {
    item->selected = false;
    Drag({{-3, 0}, {0, 0}});
    EXPECT_TRUE(item->IsPressed());
    EXPECT_NEAR(item->TouchPosition().x, 0, 1e-4);
    EXPECT_NEAR(item->Position2D().x, -3, 1e-4);
    EXPECT_EQ(Count("A.OnHoverEnter"), 0);
    item->SetData(7);
    EXPECT_EQ(item->Data(), 7);
    EXPECT_EQ(Count("Data 7"), 1);
}

}  // namespace UiScreenTests
