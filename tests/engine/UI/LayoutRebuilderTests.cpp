/*
 * Checks when and in what order layout passes run, and that a grid places children it was not told
 * about. Probe components log the passes they receive in a shared list that the fixture empties. A
 * forced rebuild runs inside the call, while a marked node waits until the host runs a frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace {

using Engine::LayoutRebuilder;
using Engine::RectTransform;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Notes each pass as "<object>.<pass>"; a group when asked.
class LayoutProbe : public Engine::Behaviour, public Engine::ILayoutElement, public Engine::ILayoutGroup {
    ENGINE_COMPONENT(LayoutProbe)
public:
    LayoutProbe() = default;
    LayoutProbe(const LayoutProbe&) = default;
    void CalculateLayoutInputHorizontal() override { Note("inX"); }
    void CalculateLayoutInputVertical() override { Note("inY"); }
    void SetLayoutHorizontal() override { Note("setX"); }
    void SetLayoutVertical() override { Note("setY"); }
    // The sizes and the priority are fixed at -1, so the tests use the probe for its log and not
    // for its measurements.
    float MinWidth() override { return -1; }
    float PreferredWidth() override { return -1; }
    float FlexibleWidth() override { return -1; }
    float MinHeight() override { return -1; }
    float PreferredHeight() override { return -1; }
    float FlexibleHeight() override { return -1; }
    int LayoutPriority() override { return -1; }

private:
    void Note(const char* pass) { Calls().push_back(GetSceneObject()->Name() + "." + pass); }
};

class LayoutRebuilderTest : public ::testing::Test {
protected:
    LayoutRebuilderTest() {
        host.BootEmpty();
        Calls().clear();
    }
    static RectTransform* Node(const char* name, RectTransform* parent = nullptr) {
        auto* o = parent ? Engine::SceneObject::Create(name, parent->GetTransform()) : Engine::SceneObject::Create(name);
        return o->AddComponent<RectTransform>();
    }
    Engine::TestHost host;
};

// The horizontal axis is finished before the vertical one starts. Within an axis the child reports
// its inputs before the root, so that a parent can measure from its children. Then the root places
// before the child, whose space depends on it.
TEST_F(LayoutRebuilderTest, APassRunsInputsChildrenFirstAndPlacementsParentsFirstAxisByAxis) {
    auto* root = Node("Root");
    root->GetSceneObject()->AddComponent<LayoutProbe>();
    auto* child = Node("Child", root);
    child->GetSceneObject()->AddComponent<LayoutProbe>();
    auto* hidden = Node("Hidden", root);
    hidden->GetSceneObject()->AddComponent<LayoutProbe>();
    // The object has a probe like the others, but being inactive it adds no entry to the expected
    // log.
    hidden->GetSceneObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Child.inX", "Root.inX", "Root.setX", "Child.setX", "Child.inY",
                                                 "Root.inY", "Root.setY", "Child.setY"}));
}

TEST_F(LayoutRebuilderTest, AMarkedNodeIsRebuiltOnceAfterTheFrameFromTheOutermostGroup) {
    auto* outer = Node("Outer");
    outer->GetSceneObject()->AddComponent<LayoutProbe>();
    auto* inner = Node("Inner", outer);
    inner->GetSceneObject()->AddComponent<LayoutProbe>();
    auto* leaf = Node("Leaf", inner);
    // The leaf has no group of its own, so the mark climbs through Inner to Outer. Marking Inner
    // ends at Outer too, and the two requests become one rebuild.
    LayoutRebuilder::MarkLayoutForRebuild(*leaf);
    LayoutRebuilder::MarkLayoutForRebuild(*inner);
    EXPECT_TRUE(LayoutRebuilder::IsMarked(*outer));
    // Marking just records the request: no pass has run yet.
    EXPECT_TRUE(Calls().empty());
    host.RunFrames(1);
    EXPECT_FALSE(LayoutRebuilder::IsMarked(*outer));
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Outer.setX"), 1);
    // Emptied so that the second frame can show that the mark was used up and nothing is rebuilt
    // again.
    Calls().clear();
    host.RunFrames(1);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(LayoutRebuilderTest, AGridPlacesChildrenAddedSinceItsLastSettingInARebuild) {
    auto* grid = Node("Grid");
    grid->SetSizeDelta({300, 300});
    auto* group = grid->GetSceneObject()->AddComponent<Engine::GridLayoutGroup>();
    group->SetCellSize({100, 50});
    // Three cells of 100 would fit into the width of 300, but the count of 2 sends C to a second
    // row. It then stands below A, with the same x, and away from B.
    group->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    // The children come after the last setter call, so the rebuild below is what has to find and
    // place them.
    for (const char* name : {"A", "B", "C"}) cells.push_back(Node(name, grid));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    // The cell size replaces whatever size the child had.
    EXPECT_EQ(cells[2]->SizeDelta(), glm::vec2(100, 50));
    EXPECT_NE(cells[1]->GetTransform()->LocalPosition(), cells[2]->GetTransform()->LocalPosition());
    EXPECT_EQ(cells[0]->GetTransform()->LocalPosition().x, cells[2]->GetTransform()->LocalPosition().x);
}

}  // namespace
