/*
 * Exercises the shortcut functions that set placement, parent and layer, fetch components, collect
 * render bounds and find cameras, called on scene objects, transforms and behaviours alike. Each
 * test builds a small hierarchy in an empty scene and reads the result back through the engine's
 * own getters, so the shortcuts are checked against the plain API. Many steps continue from the
 * state left by the step before, so their order matters. Positions and angles that pass through
 * matrix or quaternion arithmetic are compared with Near, directly stored values mostly with exact
 * equality.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Math/MathUtil.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "EngineExtensions/Extensions/BehaviourExtensions.h"
#include "EngineExtensions/Extensions/SceneExtensions.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "ShortcutTestSupport.h"

namespace {

using Brannock::BehaviourExtensions;
using Brannock::SceneObjectExtensions;
using Brannock::TransformExtensions;
using ShortcutTests::BoxRenderer;
using ShortcutTests::Near;

class Mover final : public Engine::Behaviour {
    ENGINE_COMPONENT(Mover)
};

class Marker final : public Engine::Behaviour {
    ENGINE_COMPONENT(Marker)
};

class NodeShortcutTest : public ::testing::Test {
protected:
    NodeShortcutTest() { host.BootEmpty(); }
    // An object made without a parent becomes a root of the scene, which the camera search below
    // depends on.
    Engine::SceneObject* Make(const char* name, Engine::SceneObject* parent = nullptr) {
        return parent ? Engine::SceneObject::Create(name, parent->GetTransform()) : Engine::SceneObject::Create(name);
    }
    Engine::TestHost host;
};

TEST_F(NodeShortcutTest, CoordinateSettersKeepTheOtherCoordinates) {
    auto* o = Make("Object");
    Engine::Transform& t = *o->GetTransform();
    t.SetPosition({1, 2, 3});
    struct Case {
        const char* name;
        void (*set)(Engine::SceneObject&);
        glm::vec3 position;
    };
    // The rows build on one another, starting from (1, 2, 3): Y gives (1, 5, 3), then X gives (-1,
    // 5, 3), and so on. Reordering or removing a row changes the expected values of the rows after
    // it. The lambdas capture nothing, which lets them convert to the plain function pointer in
    // Case.
    const Case cases[] = {
        {"Y", [](Engine::SceneObject& s) { SceneObjectExtensions::SetPositionY(s, 5); }, {1, 5, 3}},
        {"X", [](Engine::SceneObject& s) { SceneObjectExtensions::SetPositionX(s, -1); }, {-1, 5, 3}},
        {"Z", [](Engine::SceneObject& s) { SceneObjectExtensions::SetPositionZ(s, 9); }, {-1, 5, 9}},
        {"XZ", [](Engine::SceneObject& s) { SceneObjectExtensions::SetPositionXZ(s, 4, 6); }, {4, 5, 6}},
        {"XY", [](Engine::SceneObject& s) { SceneObjectExtensions::SetPositionXY(s, 7, 8); }, {7, 8, 6}},
        {"YZ", [](Engine::SceneObject& s) { SceneObjectExtensions::SetPositionYZ(s, 0, 1); }, {7, 0, 1}},
    };
    for (const auto& c : cases) {
        c.set(*o);
        EXPECT_TRUE(Near(t.Position(), c.position)) << c.name;
    }

    t.SetLocalScale({1, 1, 4});
    // A single number goes to both X and Y, while the vector form below sets them separately. Z
    // keeps its 4 in both cases.
    TransformExtensions::SetLocalScaleXY(t, 2);
    EXPECT_EQ(t.LocalScale(), glm::vec3(2, 2, 4));
    TransformExtensions::SetLocalScaleXY(t, glm::vec2(3, 5));
    EXPECT_EQ(t.LocalScale(), glm::vec3(3, 5, 4));
    // SetLocalScaleX hands back the transform it changed, so X becomes 7 before the outer call
    // sets Y and Z.
    TransformExtensions::SetLocalScaleYZ(TransformExtensions::SetLocalScaleX(t, 7), 8, 9);  // chained
    EXPECT_EQ(t.LocalScale(), glm::vec3(7, 8, 9));
}

TEST_F(NodeShortcutTest, LocalSettersWorkUnderAParent) {
    auto* parent = Make("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    auto* child = Make("Child", parent);
    // With the parent at x = 10, local (1, 2, 0) is world (11, 2, 0). The world setter further
    // down works the other way: world x = 0 requires local x = -10.
    TransformExtensions::SetLocalPositionXY(*child->GetTransform(), glm::vec2(1, 2));
    EXPECT_EQ(child->GetTransform()->LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_TRUE(Near(child->GetTransform()->Position(), {11, 2, 0}));
    TransformExtensions::SetPositionXY(*child->GetTransform(), glm::vec2(0, 0));
    EXPECT_TRUE(Near(child->GetTransform()->LocalPosition(), {-10, 0, 0}));

    auto* mover = child->AddComponent<Mover>();
    // The behaviour form returns the component it was given, typed as Mover and not as the base
    // class, so calls can be chained without a cast.
    Mover& same = BehaviourExtensions::SetLocalPositionZ(*mover, 3);
    EXPECT_EQ(&same, mover);
    EXPECT_TRUE(Near(child->GetTransform()->LocalPosition(), {-10, 0, 3}));
    BehaviourExtensions::SetPosition(*mover, 1, 1, 1);
    EXPECT_TRUE(Near(child->GetTransform()->Position(), {1, 1, 1}));
}

TEST_F(NodeShortcutTest, OneAngleSetterKeepsTheOtherAngles) {
    auto* o = Make("Object");
    Engine::Transform& t = *o->GetTransform();
    // Angles are in degrees. Each later call replaces one angle, and the two others have to
    // survive the trip through the stored quaternion.
    TransformExtensions::SetLocalRotation(t, 30, 0, 0);
    TransformExtensions::SetLocalRotationY(t, 90);
    EXPECT_TRUE(Near(Engine::MathUtil::ToEuler(t.LocalRotation()), {30, 90, 0}));
    SceneObjectExtensions::SetLocalRotationZ(*o, 45);
    EXPECT_TRUE(Near(Engine::MathUtil::ToEuler(t.LocalRotation()), {30, 90, 45}));
    // A rotated vector is compared instead of the quaternions themselves, because q and -q
    // describe the same rotation and differ in every nonzero component.
    EXPECT_TRUE(Near(t.LocalRotation() * glm::vec3(0, 0, 1),
                     Engine::MathUtil::Euler(30, 90, 45) * glm::vec3(0, 0, 1)));
}

TEST_F(NodeShortcutTest, ChangeParentKeepsLocalPlacementWhereSetParentKeepsWorldPlacement) {
    auto* scaled = Make("Scaled");
    scaled->GetTransform()->SetLocalScale(glm::vec3(2));
    scaled->GetTransform()->SetPosition({5, 0, 0});
    scaled->SetLayer(3);
    auto* moved = Make("Moved");
    moved->SetLayer(4);
    auto* grandChild = Make("GrandChild", moved);
    moved->GetTransform()->SetPosition({1, 1, 1});

    // The local values stay as they were, so the parent's scale of 2 now applies to the object.
    // Its lossy scale becomes 2 and its world position 5 + 2 * 1 = 7 on x.
    SceneObjectExtensions::ChangeParent(*moved, scaled->GetTransform());
    EXPECT_EQ(moved->GetTransform()->LocalScale(), glm::vec3(1));
    EXPECT_TRUE(Near(moved->GetTransform()->LocalPosition(), {1, 1, 1}));
    EXPECT_TRUE(Near(moved->GetTransform()->LossyScale(), glm::vec3(2)));
    // The new parent is on layer 3, but GrandChild keeps the layer of Moved: changing the parent
    // does not pass the parent's layer down to it.
    EXPECT_EQ(grandChild->Layer(), 4);

    auto* kept = Make("Kept");
    // Here the world placement is kept, so the local values must make up for the parent: scale
    // 0.5, and x = (0 - 5) / 2 = -2.5.
    SceneObjectExtensions::SetParent(*kept, scaled->GetTransform());
    EXPECT_TRUE(Near(kept->GetTransform()->LossyScale(), glm::vec3(1)));
    EXPECT_TRUE(Near(kept->GetTransform()->Position(), {0, 0, 0}));
    SceneObjectExtensions::RemoveParent(*kept);
    EXPECT_EQ(kept->GetTransform()->Parent(), nullptr);
}

TEST_F(NodeShortcutTest, LayersReachTheWholeSubtreeUnlessAskedForOneObject) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* a1 = Make("A1", a);
    auto* b = Make("B", root);
    // Without the last argument the layer goes to the object and everything below it.
    SceneObjectExtensions::SetLayer(*root, 8);
    for (auto* o : {root, a, a1, b}) EXPECT_EQ(o->Layer(), 8) << o->Name();

    TransformExtensions::SetLayer(*a->GetTransform(), 2);
    EXPECT_EQ(a1->Layer(), 2);
    EXPECT_EQ(b->Layer(), 8);

    auto* marker = root->AddComponent<Marker>();
    // Passing false limits the change to the root, so A keeps the 2 it was given above.
    BehaviourExtensions::SetLayer(*marker, 5, false);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(a->Layer(), 2);
    BehaviourExtensions::SetLayer(*marker, 6, true);
    for (auto* o : {root, a, a1, b}) EXPECT_EQ(o->Layer(), 6) << o->Name();
}

TEST_F(NodeShortcutTest, GetOrAddComponentAddsOnlyWhenMissing) {
    auto* o = Make("Object");
    Marker* added = SceneObjectExtensions::GetOrAddComponent<Marker>(*o);
    ASSERT_NE(added, nullptr);
    // The second call must find the component added by the first. Adding another one would change
    // the pointer and raise the count to 2.
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(*o), added);
    EXPECT_EQ(o->GetComponents<Marker>().size(), 1u);
}

TEST_F(NodeShortcutTest, RenderBoundsLeaveOutDisabledInactiveParticleAndExcludedParts) {
    auto* root = Make("Root");
    root->GetTransform()->SetPosition({1, 2, 3});
    // With no renderer to measure, the result is a box of zero size at the object's own position,
    // not at the world origin.
    EXPECT_EQ(SceneObjectExtensions::GetRenderBounds(*root, true),
              Engine::Bounds(glm::vec3(1, 2, 3), glm::vec3(0)));  // nothing renders yet
    EXPECT_TRUE(SceneObjectExtensions::GetBounds(root).empty());

    root->AddComponent<BoxRenderer>(glm::vec3(2));
    auto* right = Make("Right", root);
    right->GetTransform()->SetLocalPosition({10, 0, 0});
    right->AddComponent<BoxRenderer>(glm::vec3(2));
    auto* disabled = Make("Disabled", root);
    disabled->GetTransform()->SetLocalPosition({-20, 0, 0});
    disabled->AddComponent<BoxRenderer>(glm::vec3(2))->SetEnabled(false);
    auto* inactive = Make("Inactive", root);
    inactive->GetTransform()->SetLocalPosition({0, 30, 0});
    inactive->AddComponent<BoxRenderer>(glm::vec3(2));
    inactive->SetActive(false);
    // These bounds are far larger than all the other boxes, so counting the particle renderer
    // would be obvious in the merged result.
    auto* particles = Make("Particles", root);
    particles->AddComponent<Engine::ParticleSystemRenderer>()->SetLocalBounds(
        Engine::Bounds(glm::vec3(0), glm::vec3(100)));
    auto* excluded = Make("Excluded", root);
    auto* underExcluded = Make("UnderExcluded", excluded);
    underExcluded->GetTransform()->SetLocalPosition({0, -40, 0});
    underExcluded->AddComponent<BoxRenderer>(glm::vec3(2));

    // Root, Right and UnderExcluded remain; the disabled, inactive and particle renderers are left
    // out. Excluding an object also drops its descendants, which brings the next count down to
    // two.
    EXPECT_EQ(SceneObjectExtensions::GetBounds(root).size(), 3u);
    const auto boxes = SceneObjectExtensions::GetBounds(root, {excluded});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(Near(boxes[0].center, {1, 2, 3}));  // pre-order: the root first
    EXPECT_TRUE(Near(boxes[1].center, {11, 2, 3}));

    // The root's box spans (0, 1, 2) to (2, 3, 4) and Right's (10, 1, 2) to (12, 3, 4), so the
    // union runs from 0 to 12 on x and is unchanged on y and z.
    const Engine::Bounds all = SceneObjectExtensions::GetRenderBounds(*root, true, {excluded});
    EXPECT_TRUE(Near(all.Min(), {0, 1, 2}));
    EXPECT_TRUE(Near(all.Max(), {12, 3, 4}));
    // The single form takes the first renderer, enabled or not.
    EXPECT_TRUE(Near(SceneObjectExtensions::GetRenderBounds(*disabled).center, {-19, 2, 3}));

    // The list starts with one entry to show that results are appended and old entries are not
    // cleared. A null object adds nothing and still returns the same list.
    std::vector<Engine::Bounds> list{Engine::Bounds()};
    EXPECT_EQ(&SceneObjectExtensions::GetBounds(right, list), &list);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(&SceneObjectExtensions::GetBounds(nullptr, list), &list);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(NodeShortcutTest, FindCameraLooksAtRootObjectsOnTheLayerOnly) {
    auto* holder = Make("Holder");
    holder->SetLayer(7);
    // The child has both the layer and a camera, but its root has no camera, so the search finds
    // nothing.
    auto* onChild = Make("OnChild", holder);
    onChild->SetLayer(7);
    onChild->AddComponent<Engine::Camera>();
    Engine::Scene& scene = *Engine::SceneManager::Current().GetActiveScene();
    EXPECT_EQ(Brannock::SceneExtensions::FindCamera(scene, 7), nullptr);

    auto* otherLayer = Make("OtherLayer");
    otherLayer->AddComponent<Engine::Camera>();
    auto* first = Make("First");
    first->SetLayer(7);
    auto* camera = first->AddComponent<Engine::Camera>();
    auto* second = Make("Second");
    second->SetLayer(7);
    second->AddComponent<Engine::Camera>();
    // OtherLayer was created earlier but is on another layer. Of the two matching roots, the one
    // created first is returned.
    EXPECT_EQ(Brannock::SceneExtensions::FindCamera(scene, 7), camera);
}

}  // namespace
