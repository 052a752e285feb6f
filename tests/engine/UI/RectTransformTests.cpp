/*
 * Checks how a rect is worked out from anchors, pivot, size delta and anchored position, and when
 * listeners hear of a change. Nodes are built under a booted test host, properties are written,
 * and the results are read back at once without running a frame. A watcher component counts the
 * notifications, and it is added after the set-up writes so that they do not count.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/UI/RectTransform.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;

// Counts the dimension changes its object reports.
class SizeWatcher final : public Engine::Behaviour, public Engine::IRectTransformListener {
    ENGINE_COMPONENT(SizeWatcher)
public:
    SizeWatcher() = default;
    SizeWatcher(const SizeWatcher&) = default;
    void OnRectTransformDimensionsChange() override {
        ++changes;
        // The rect is read inside the callback, so a test can tell that the new value was already
        // in place when the listener ran.
        seen.push_back(GetComponent<RectTransform>()->Rect());
    }
    int changes = 0;
    std::vector<Rect> seen;
};

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() { host.BootEmpty(); }

    RectTransform* Node(const char* name, Engine::Transform* parent = nullptr) {
        auto* o = parent ? Engine::SceneObject::Create(name, parent) : Engine::SceneObject::Create(name);
        return o->AddComponent<RectTransform>();
    }

    Engine::TestHost host;
};

TEST_F(RectTransformTest, RectFollowsAnchorsPivotAndSizeDeltaInTheParentRect) {
    RectTransform* root = Node("Root");
    root->SetSizeDelta({400, 200});
    RectTransform* child = Node("Child", root->GetTransform());

    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // The rect is relative to the child's own pivot, while the local position below is that
        // pivot seen from the parent's.
        Rect rect;
        glm::vec2 local;
    };
    // The parent spans -200 to 200 by -100 to 100. In the third case the anchor is the corner
    // (-200, -100), and adding (10, 5) gives (-190, -95). In the fourth the anchor height is 100,
    // and 100 - 10 gives 90.
    const Case cases[] = {
        // Point anchors at the centre: the size is the size delta.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, Rect(-50, -25, 100, 50), {0, 0}},
        // Stretched: the parent's size plus the delta; the rect is around the pivot.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, Rect(-190, -95, 380, 190), {0, 0}},
        // Anchored to the bottom-left corner with a bottom-left pivot.
        {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 5}, Rect(0, 0, 30, 40), {-190, -95}},
        // Stretched across, pinned to the top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -10}, Rect(-200, -60, 400, 60), {0, 90}},
    };
    // One child serves all the cases, so each round writes all five properties and nothing carries
    // over from the round before.
    for (const auto& c : cases) {
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child->Rect(), c.rect);
        EXPECT_EQ(glm::vec2(child->GetTransform()->LocalPosition()), c.local);
        EXPECT_EQ(child->AnchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndOffsets) {
    RectTransform* root = Node("Root");
    root->SetSizeDelta({400, 200});
    RectTransform* child = Node("Child", root->GetTransform());
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});

    // Stretched over a parent 400 wide, a width of 100 needs a delta of 100 - 400 = -300. The
    // other axis keeps its delta of 0.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(child->SizeDelta(), glm::vec2(-300, 0));
    EXPECT_FLOAT_EQ(child->Rect().width, 100);

    child->SetSizeDelta({0, 0});
    // The two offsets move opposite corners independently: setting the upper one leaves the lower
    // one at (10, 20). The size becomes 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child->OffsetMax(), glm::vec2(-30, -40));
    EXPECT_EQ(child->Rect().Size(), glm::vec2(360, 140));
    // The corners sit inset from the parent's: x from −200 + 10 to 200 − 30.
    auto corners = child->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right. Vertically they are -100 + 20 = -80
    // and 100 - 40 = 60.
    EXPECT_EQ(corners[0], glm::vec3(-190, -80, 0));
    EXPECT_EQ(corners[2], glm::vec3(170, 60, 0));
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndTellsTheChangedNodes) {
    RectTransform* root = Node("Root");
    root->SetSizeDelta({400, 200});
    auto* rootWatch = root->GetSceneObject()->AddComponent<SizeWatcher>();
    RectTransform* stretched = Node("Stretched", root->GetTransform());
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({0, 0});
    auto* stretchedWatch = stretched->GetSceneObject()->AddComponent<SizeWatcher>();
    RectTransform* corner = Node("Corner", root->GetTransform());
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    auto* cornerWatch = corner->GetSceneObject()->AddComponent<SizeWatcher>();

    // This single write has to reach the stretched child, whose size follows the parent, though
    // nothing was written to the child itself.
    root->SetSizeDelta({600, 300});

    EXPECT_EQ(rootWatch->changes, 1);
    EXPECT_EQ(stretchedWatch->changes, 1);
    ASSERT_EQ(stretchedWatch->seen.size(), 1u);
    EXPECT_EQ(stretchedWatch->seen[0], Rect(-300, -150, 600, 300));
    // A fixed-size node moves with its anchor but keeps its size: nothing to report.
    EXPECT_EQ(cornerWatch->changes, 0);
    EXPECT_EQ(corner->AnchoredPosition(), glm::vec2(-10, -10));
    // The top-right anchor is now at (300, 150), and the kept offset of (-10, -10) leads to (290,
    // 140).
    EXPECT_EQ(glm::vec2(corner->GetTransform()->LocalPosition()), glm::vec2(290, 140));

    // Writing the same size again changes nothing.
    root->SetSizeDelta({600, 300});
    EXPECT_EQ(rootWatch->changes, 1);
}

TEST_F(RectTransformTest, PivotChangeKeepsTheAnchoredPositionAndMovesTheRect) {
    RectTransform* node = Node("Node");
    node->SetSizeDelta({100, 40});
    auto* watch = node->GetSceneObject()->AddComponent<SizeWatcher>();
    node->SetAnchoredPosition({10, 0});
    node->SetPivot({0, 0});
    EXPECT_EQ(node->AnchoredPosition(), glm::vec2(10, 0));
    EXPECT_EQ(node->Rect(), Rect(0, 0, 100, 40));
    // The one change comes from the pivot, which shifts the rect from (-50, -20) to (0, 0) at the
    // same size. Moving the node before that reported nothing.
    EXPECT_EQ(watch->changes, 1);
}

TEST_F(RectTransformTest, ReparentingUnderARectReportsTheNewSize) {
    RectTransform* a = Node("A");
    a->SetSizeDelta({100, 100});
    RectTransform* b = Node("B");
    b->SetSizeDelta({300, 300});
    RectTransform* child = Node("Child", a->GetTransform());
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});
    auto* watch = child->GetSceneObject()->AddComponent<SizeWatcher>();
    // The child's delta stays 0, so its size goes from 100 to 300 purely through its new parent,
    // and that is reported once.
    child->GetTransform()->SetParent(b->GetTransform(), false);
    EXPECT_EQ(child->Rect().Size(), glm::vec2(300, 300));
    EXPECT_EQ(watch->changes, 1);
}

}  // namespace
