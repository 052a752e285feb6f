/*
 * Checks how UI elements find their camera, convert world scale to local scale, keep the untouched
 * axis in 2D writes and size a collider from their rect. Each test builds its scene objects in
 * place, calls a setter and reads the result back through another accessor or a neighbouring
 * component. The expected numbers follow from the parent scale, pivot and size set just before
 * them, so a change to one of those inputs means working the results out again.
 */
#include <gtest/gtest.h>

#include "Engine/Physics/CircleCollider2D.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Element/TouchableElement.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-5f) {
    // The tolerance is absolute and holds for each axis separately, so one axis off by more than
    // eps fails the whole comparison.
    if (glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(eps)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

class ElementTest : public UiFixture {
protected:
    UI::Element* MakeElement(const char* name, Engine::Transform* parent = nullptr) {
        auto* o = parent ? Engine::SceneObject::Create(name, parent) : Engine::SceneObject::Create(name);
        o->SetLayer(UiLayer);
        return o->AddComponent<UI::Element>();
    }
};

TEST_F(ElementTest, CameraIsLookedUpUntilAUiCameraDrawsTheLayerAndThenKept) {
    UI::Element* e = MakeElement("Label");
    // A failed lookup is not remembered: after this null, the next call still finds the camera
    // made in between.
    EXPECT_EQ(e->Camera(), nullptr);
    UI::UICamera* camera = MakeCamera("UICamera", UiLayer, 0);
    EXPECT_EQ(e->Camera(), camera->HostCamera());
    // Kept even when the camera leaves the registry, until the camera object is gone.
    camera->SetEnabled(false);
    EXPECT_EQ(e->Camera(), camera->HostCamera());
    Engine::Object::DestroyImmediate(camera->GetSceneObject());
    EXPECT_EQ(e->Camera(), nullptr);
}

TEST_F(ElementTest, WorldScaleIsWrittenThroughTheParentsScale) {
    auto* parent = Engine::SceneObject::Create("Parent");
    parent->GetTransform()->SetLocalScale({4, 1, 0.5f});
    UI::Element* e = MakeElement("Child", parent->GetTransform());
    e->SetScale({2, 2, 2});
    // World scale divided by the parent's, axis by axis: 2 / 4 = 0.5, 2 / 1 = 2 and 2 / 0.5 = 4.
    EXPECT_TRUE(Near(e->ScaleLocal(), {0.5f, 2, 4}));
    EXPECT_TRUE(Near(e->Scale(), {2, 2, 2}));

    e->SetScaleLocal({1, 1, 3});
    e->SetScale2D({8, 5});
    // The 2D write divides as well, 8 / 4 = 2 and 5 / 1 = 5, and leaves the local z of 3 alone.
    EXPECT_TRUE(Near(e->ScaleLocal(), {2, 5, 3}));
    e->SetScaleLocal2D({1, 1});
    EXPECT_EQ(e->ScaleLocal().z, 3);

    parent->GetTransform()->SetLocalScale({0, 1, 1});
    e->SetScale({2, 2, 2});
    // A parent axis of zero yields 0, not the infinity of 2 / 0.
    EXPECT_EQ(e->ScaleLocal().x, 0);
}

TEST_F(ElementTest, TwoDimensionalWritesKeepZAndEdgesIgnoreThePivot) {
    UI::Element* e = MakeElement("Node");
    e->SetPosition({1, 2, 3});
    e->SetPosition2D({5, 6});
    EXPECT_EQ(e->Position(), glm::vec3(5, 6, 3));
    e->SetLocalPosition2D({7, 8});
    EXPECT_EQ(e->LocalPosition(), glm::vec3(7, 8, 3));

    e->RectNode()->SetPivot({0, 0});
    e->SetLocalPosition({10, 0, 0});
    e->SetSize({4, 2});
    EXPECT_EQ(e->Rect(), Engine::Rect(0, 0, 4, 2));
    // Edges are the position plus or minus half the size, 10 - 2 = 8 and 10 + 2 = 12, although
    // with this pivot the rect itself runs from 10 to 14.
    EXPECT_FLOAT_EQ(e->MinX(), 8);
    EXPECT_FLOAT_EQ(e->MaxX(), 12);
    EXPECT_FLOAT_EQ(e->MinY(), -1);
    EXPECT_EQ(e->Size(), glm::vec2(4, 2));
    EXPECT_EQ(e->SizeDelta(), glm::vec2(4, 2));
}

TEST_F(ElementTest, TouchableElementKeepsItsColliderOnItsRect) {
    auto* o = Engine::SceneObject::Create("Touch");
    auto* rect = o->AddComponent<Engine::RectTransform>();
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 40});
    auto* box = o->AddComponent<Engine::BoxCollider2D>();
    o->AddComponent<UI::TouchableElement>();
    // The offset is the rect's centre seen from its pivot; with the pivot at the lower left corner
    // that is half the size.
    EXPECT_EQ(box->Offset(), glm::vec2(50, 20));
    EXPECT_EQ(box->Size(), glm::vec2(100, 40));
    rect->SetSizeDelta({60, 60});
    EXPECT_EQ(box->Offset(), glm::vec2(30, 30));
    EXPECT_EQ(box->Size(), glm::vec2(60, 60));

    auto* round = Engine::SceneObject::Create("Round");
    auto* roundRect = round->AddComponent<Engine::RectTransform>();
    roundRect->SetPivot({0, 0});
    roundRect->SetSizeDelta({100, 40});
    auto* circle = round->AddComponent<Engine::CircleCollider2D>();
    auto* touch = round->AddComponent<UI::TouchableElement>();
    EXPECT_FLOAT_EQ(circle->Radius(), 50);
    EXPECT_EQ(touch->CurrentCollider(), UI::TouchableElement::ColliderType::None);

    touch->SetAutoColliderSizing(false);
    roundRect->SetSizeDelta({10, 10});
    EXPECT_FLOAT_EQ(circle->Radius(), 50);

    auto* bare = Engine::SceneObject::Create("Bare");
    bare->AddComponent<UI::TouchableElement>();
    bare->GetComponent<Engine::RectTransform>()->SetSizeDelta({5, 5});  // no collider: nothing to size
    EXPECT_EQ(bare->GetComponent<Engine::Collider2D>(), nullptr);
}

}  // namespace
}  // namespace UiTests
