/*
 * Tests colour, fade and size tweens on single drawables, groups that apply them to many members,
 * and the mesh of the gradient strip. Time advances only through host.RunFrames, in steps of a
 * quarter second, and most tests run a little past a tween's duration before reading its end
 * value. Images store colours as bytes while labels, sprite renderers and skeletons hold floats,
 * so the expected values differ by member kind. The groups are either read from JSON templates or
 * filled in code through Register or the scene hierarchy.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Rendering/SkeletonAnimation.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Tweening/Tweens.h"
#include "GraphicsFixture.h"
#include "UIFramework/Component/GradientMeshCreator.h"
#include "UIFramework/Extensions/SpriteRendererExtensions.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"
#include "UIFramework/Groups/FadeGroup.h"
#include "UIFramework/Groups/ImagesGroup.h"
#include "UIFramework/Groups/SpriteRenderersGroup.h"

namespace UiTests {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Ease;

class GraphicTweensTest : public GraphicsFixture {
protected:
    // Creates the object without a rect node of its own choosing; tests that depend on a pivot or
    // size go through MakeNode or MakeImage instead.
    template <class T>
    static T* Add(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<T>();
    }
    static void ExpectColor(const Color& actual, const Color& expected) {
        // Compares channel by channel with a few units of float rounding allowed, as tweened
        // values need not land on the exact literal.
        EXPECT_FLOAT_EQ(actual.r, expected.r);
        EXPECT_FLOAT_EQ(actual.g, expected.g);
        EXPECT_FLOAT_EQ(actual.b, expected.b);
        EXPECT_FLOAT_EQ(actual.a, expected.a);
    }
    // Half a second of frames.
    void Half() { host.RunFrames(2, 0.25f); }
};

TEST_F(GraphicTweensTest, AGraphicFadesInFloatsAndShowsBytesRoundedHalfToEven) {
    auto* image = MakeImage("Icon");
    image->SetColor({255, 0, 0, 255});
    UI::GraphicTweens::FadeTo(*image, 0, 1).SetEase(Ease::Linear);
    Half();
    EXPECT_EQ(image->Color(), Color32(255, 0, 0, 128));  // 127.5 to the even 128
    EXPECT_EQ(MeshOf(*image).Colors32()[0].a, 128);
    image->SetColor({0, 255, 0, image->Color().a});      // alpha-only: the tint of each step stays
    Half();
    EXPECT_EQ(image->Color(), Color32(0, 255, 0, 0));
}

TEST_F(GraphicTweensTest, AnImageFollowsAGradientFromItsStart) {
    auto* image = MakeImage("Icon");
    // Red to blue while alpha falls from 1 to 0. Half a second of the two-second tween is time
    // 0.25, and the six further frames add 1.5 seconds to reach time 1.
    const Engine::Gradient gradient({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 1}});
    UI::GraphicTweens::ColorTo(*image, gradient, 2).SetEase(Ease::Linear);
    Half();
    EXPECT_EQ(image->Color(), Engine::ToColor32(gradient.Evaluate(0.25f)));
    host.RunFrames(6, 0.25f);
    EXPECT_EQ(image->Color(), Engine::ToColor32(gradient.Evaluate(1)));
}

TEST_F(GraphicTweensTest, ALabelFadeKeepsTheTintOfWhenItWasMade) {
    auto* label = Add<Engine::TextLabel>("Label");
    label->SetColor({1, 0.5f, 0.25f, 1});
    UI::GraphicTweens::FadeTo(*label, 0, 1).SetEase(Ease::Linear);
    label->SetColor({0, 0, 1, 1});
    Half();
    // The tween writes all four channels from the tint it captured when made, so the blue set
    // afterwards is overwritten; only alpha has moved, halfway from 1 to 0.
    ExpectColor(label->Color(), {1, 0.5f, 0.25f, 0.5f});

    // A skeleton's fade is alpha-only: a tint during it stays.
    auto* skeleton = Add<Engine::SkeletonAnimation>("Skeleton");
    UI::GraphicTweens::FadeTo(*skeleton, 0, 1).SetEase(Ease::Linear);
    Half();
    skeleton->SetColor({0, 1, 0, skeleton->Color().a});
    Half();
    ExpectColor(skeleton->Color(), {0, 1, 0, 0});
}

TEST_F(GraphicTweensTest, ColourTweensOfEveryKindEndOnTheirColourAndOnlySomeHaveATarget) {
    auto* image = MakeImage("Icon");
    auto* renderer = Add<Engine::SpriteRenderer>("Sprite");
    auto* label = Add<Engine::TextLabel>("Label");
    auto* skeleton = Add<Engine::SkeletonAnimation>("Skeleton");
    const Color end(0.2f, 0.4f, 0.6f, 0.8f);
    struct Case {
        const char* what;
        std::function<Engine::Tween()> make;
        const Engine::Object* target;
        // How many tweens Kill should find through the drawable: 1 where the tween is registered
        // under it, 0 where it is not and therefore cannot be stopped that way.
        int killedByTarget;
        std::function<Color()> read;  // the image holds bytes of the end colour
    };
    const std::vector<Case> cases = {
        {"graphic", [&] { return UI::GraphicTweens::ColorTo(*image, end, 1); }, image, 1,
         [&] { return Engine::ToColor(image->Color()); }},
        {"sprite renderer", [&] { return UI::GraphicTweens::ColorTo(*renderer, end, 1); }, renderer, 1,
         [&] { return renderer->Color(); }},
        {"label", [&] { return UI::GraphicTweens::ColorTo(*label, end, 1); }, label, 0, [&] { return label->Color(); }},
        {"skeleton", [&] { return UI::GraphicTweens::ColorTo(*skeleton, end, 1); }, skeleton, 0,
         [&] { return skeleton->Color(); }},
        {"skeleton fade", [&] { return UI::GraphicTweens::FadeTo(*skeleton, 0.8f, 1); }, skeleton, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This first tween exists only to be killed. For the label and skeleton colour rows it
        // survives the kill and runs beside the second one, which is harmless here because both
        // head for the same colour.
        c.make();
        EXPECT_EQ(Engine::Tweens::Kill(*c.target), c.killedByTarget);
        Engine::Tween t = c.make();
        host.RunFrames(5, 0.25f);
        EXPECT_FALSE(t.IsActive());
        // The image can only hold what fits in bytes, so its expected colour takes the same trip
        // through Color32. The skeleton fade row has no reader, as it is there for its target
        // alone.
        if (c.read) ExpectColor(c.read(), c.target == image ? Engine::ToColor(Engine::ToColor32(end)) : end);
        Engine::Tweens::Kill(*c.target);
    }
}

TEST_F(GraphicTweensTest, AnUntargetedTweenStopsWritingOnceItsDrawableIsGone) {
    auto* label = Add<Engine::TextLabel>("Label");
    // Label tweens are not found through their target, so nothing outside can stop this one when
    // the label goes; it has to notice by itself.
    Engine::Tween t = UI::GraphicTweens::FadeTo(*label, 0, 1);
    host.RunFrames(1, 0.25f);
    Engine::Object::DestroyImmediate(label->GetSceneObject());
    host.RunFrames(5, 0.25f);  // would write through a dangling label
    EXPECT_FALSE(t.IsActive());
}

TEST_F(GraphicTweensTest, SizeToKeepsAnchorsAndPivot) {
    auto* image = MakeImage("Icon", nullptr, {100, 100}, {0, 1});
    UI::GraphicTweens::SizeTo(*image, {200, 50}, 1);
    host.RunFrames(5, 0.25f);
    EXPECT_EQ(image->Size(), glm::vec2(200, 50));
    EXPECT_EQ(image->Pivot(), glm::vec2(0, 1));
    // With the pivot at the top left the rect runs from 0 to 200 in x and from -50 to 0 in y,
    // which puts the first vertex, the lower left corner, at (0, -50).
    EXPECT_EQ(MeshOf(*image).Vertices()[0], glm::vec3(0, -50, 0));
}

TEST_F(GraphicTweensTest, SpriteRendererSetAlphaKeepsTheOtherChannels) {
    auto* renderer = Add<Engine::SpriteRenderer>("Sprite");
    const Color result = UI::SpriteRendererExtensions::SetAlpha(*renderer, 0.5f);
    ExpectColor(renderer->Color(), {1, 1, 1, 0.5f});
    ExpectColor(result, {1, 1, 1, 0.5f});
}

// A group of every kind of member, read from a template:
//   Images: image A; Texts: image B; Images + Texts: image C; None: image D;
//   a label, a sprite renderer, a skeleton, and a nested group holding label N.
class FadeGroupTest : public GraphicTweensTest {
protected:
    void SetUp() override {
        const auto image = [](const char* name) {
            // Brace depth decides the JSON shape: two levels around a string pair make an object,
            // and a third makes an array holding that object, which is what "components" needs.
            return nlohmann::json{{"name", name}, {"components", {{{"type", "Image"}}}}};
        };
        const auto ref = [](const char* path, const char* type) {
            return nlohmann::json{{"ref", path}, {"component", type}};
        };
        // References are paths from the template's root, also inside a nested object: the inner
        // group names its label "Nested/N", not "N". The dictionary keys mix names and numbers on
        // purpose, and 6 is the combination of 2 for images and 4 for texts.
        nlohmann::json t = {
            {"name", "Group"},
            {"components",
             {{{"type", "FadeGroup"},
               {"fields",
                {{"_graphicsObjects",
                  {{"_dictionary",
                    {{{"Key", "Images"}, {"Value", {ref("A", "Image")}}},
                     {{"Key", 4}, {"Value", {ref("B", "Image")}}},
                     {{"Key", 6}, {"Value", {ref("C", "Image")}}},
                     {{"Key", "None"}, {"Value", {ref("D", "Image")}}}}}}},
                 {"_textLabels", {ref("Label", "TextLabel")}},
                 {"_spriteRenderers", {ref("Sprite", "SpriteRenderer")}},
                 {"_skeletonAnimations", {ref("Skeleton", "SkeletonAnimation")}},
                 {"_fadeGroups", {ref("Nested", "FadeGroup")}}}}}}},
            {"children",
             {image("A"), image("B"), image("C"), image("D"),
              {{"name", "Label"}, {"components", {{{"type", "TextLabel"}}}}},
              {{"name", "Sprite"}, {"components", {{{"type", "SpriteRenderer"}}}}},
              {{"name", "Skeleton"}, {"components", {{{"type", "SkeletonAnimation"}}}}},
              {{"name", "Nested"},
               {"components", {{{"type", "FadeGroup"}, {"fields", {{"_textLabels", {ref("Nested/N", "TextLabel")}}}}}}},
               {"children", {{{"name", "N"}, {"components", {{{"type", "TextLabel"}}}}}}}}}}};
        root = Engine::Template(t, "Group").Instantiate();
        group = root->GetComponent<UI::FadeGroup>();
    }

    // The alpha of each member, in the order A B C D Label Sprite Skeleton N.
    std::vector<float> Alphas() const {
        std::vector<float> out;
        for (const char* name : {"A", "B", "C", "D"})
            out.push_back(Engine::ColorConversion::ToFloat(Find(name)->GetComponent<UI::Image>()->Color().a));
        out.push_back(Find("Label")->GetComponent<Engine::TextLabel>()->Alpha());
        out.push_back(Find("Sprite")->GetComponent<Engine::SpriteRenderer>()->Color().a);
        out.push_back(Find("Skeleton")->GetComponent<Engine::SkeletonAnimation>()->Color().a);
        out.push_back(Find("Nested/N")->GetComponent<Engine::TextLabel>()->Alpha());
        return out;
    }
    // The path must exist, because the result of the lookup is dereferenced at once.
    Engine::SceneObject* Find(const std::string& path) const {
        return root->GetTransform()->Find(path)->GetSceneObject();
    }

    Engine::SceneObject* root = nullptr;
    UI::FadeGroup* group = nullptr;
};

// The rows fit one rule: a list takes part when all bits of its key are in the selection. C under
// key 6 is skipped for images alone, as 6 & 2 is 2, but joins when 6 is selected. D under None has
// no bits to miss and so fades in every row. The nested label N moves only when nested groups are
// selected, and then whatever else was chosen.
TEST_F(FadeGroupTest, FadeToTakesTheSelectedKindsAndNestedGroupsWhole) {
    using E = UI::FadeGroup::FadeElements;
    struct Case {
        const char* what;
        E elements;
        std::vector<float> alphas;  // A B C D Label Sprite Skeleton N
    };
    const std::vector<Case> cases = {
        {"all", E::All, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"images: those under Images and None", E::Images, {0, 1, 1, 0, 1, 1, 1, 1}},
        {"images and texts: the combined list too", static_cast<E>(6), {0, 0, 0, 0, 1, 1, 1, 1}},
        {"nested groups: all of theirs, of ours only None", E::FadeGroup, {1, 1, 1, 0, 1, 1, 1, 0}},
        {"labels, sprites and skeletons", static_cast<E>(8 | 16 | 32), {1, 1, 1, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous row, so that each one starts with every member opaque.
        group->SetAlpha(1);
        Engine::Sequence s = group->FadeTo(0, 0.5f, c.elements);
        host.RunFrames(3, 0.25f);
        EXPECT_FALSE(s.IsActive());
        EXPECT_EQ(Alphas(), c.alphas);
    }
}

TEST_F(FadeGroupTest, SetAlphaAndSetColorReachEveryMemberAtOnce) {
    Find("A")->GetComponent<UI::Image>()->SetColor({255, 255, 255, 128});
    group->SetAlpha(0.5f);  // set, not multiplied
    // SetAlpha turns 0.5 into byte 127, dropping the half of 127.5, where the tween above showed
    // 128. A's earlier 128 does not enter into it; multiplying would have given about 64.
    const float graphic = 127 / 255.0f;
    EXPECT_EQ(Alphas(), (std::vector<float>{graphic, graphic, graphic, graphic, 0.5f, 0.5f, 0.5f, 0.5f}));

    group->SetColor({1, 0, 0, 0.25f});
    // Here the fraction is rounded: 0.25 * 255 = 63.75 becomes 64.
    EXPECT_EQ(Find("B")->GetComponent<UI::Image>()->Color(), Color32(255, 0, 0, 64));
    EXPECT_EQ(Find("Nested/N")->GetComponent<Engine::TextLabel>()->Color(), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(Find("Skeleton")->GetComponent<Engine::SkeletonAnimation>()->Color(), Color(1, 0, 0, 0.25f));

    // Only the label list is selected, so image A must keep the red with alpha 64 from SetColor.
    Engine::Sequence s = group->ColorTo({0, 0, 1, 1}, 0.5f, UI::FadeGroup::FadeElements::TextLabels);
    host.RunFrames(3, 0.25f);
    EXPECT_EQ(Find("Label")->GetComponent<Engine::TextLabel>()->Color(), Color(0, 0, 1, 1));
    EXPECT_EQ(Find("A")->GetComponent<UI::Image>()->Color(), Color32(255, 0, 0, 64));
}

TEST_F(FadeGroupTest, AGroupWithoutMembersGivesAnEmptySequence) {
    // Built in code with no lists filled in. The caller still gets a valid sequence, just one of
    // zero length, and needs no special case for an empty group.
    auto* empty = MakeNode("Empty")->AddComponent<UI::FadeGroup>();
    Engine::Sequence s = empty->FadeTo(0, 1);
    EXPECT_TRUE(s.IsValid());
    EXPECT_EQ(s.Duration(), 0);
}

class RendererGroupTest : public GraphicsFixture {};

// Counts what a group was told of its members.
class CountingGroup : public UI::ImagesGroup {
    ENGINE_COMPONENT(CountingGroup)
public:
    CountingGroup() = default;
    CountingGroup(const CountingGroup&) = default;
    int unregistered = 0;

protected:
    // Counts the call and then lets the base class do its own work, so the group under test
    // behaves as an ordinary ImagesGroup.
    void OnUnregister(UI::Image& image) override {
        ++unregistered;
        ImagesGroup::OnUnregister(image);
    }
};

TEST_F(RendererGroupTest, AGroupRegistersTheImagesBelowItInHierarchyOrder) {
    const auto t = nlohmann::json::parse(R"({ "name": "Panel", "components": [ { "type": "ImagesGroup" } ],
        "children": [ { "name": "One", "components": [ { "type": "Image" } ] },
                      { "name": "Two", "components": [ { "type": "Image" } ],
                        "children": [ { "name": "Inner", "components": [ { "type": "Image" } ] } ] } ] })");
    auto* group = Engine::Template(t, "Panel").Instantiate()->GetComponent<UI::ImagesGroup>();
    std::vector<std::string> names;
    for (const auto& e : group->Elements()) names.push_back(e->GetSceneObject()->Name());
    // Depth first, parent before child: Inner follows Two, although it lies a level deeper.
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "Inner"}));

    group->SetSortingOrder(7);
    for (const auto& e : group->Elements()) EXPECT_EQ(e->SortingOrder(), 7);
}

TEST_F(RendererGroupTest, ImagesFollowTheGroupAboveThemWhenTheirParentChanges) {
    auto* panel = MakeNode("Panel");
    auto* group = panel->AddComponent<UI::ImagesGroup>();
    auto* image = MakeImage("Icon");
    // Nothing calls Register here; the change of parent alone moves the image into the group and,
    // below, out of it again.
    image->GetTransform()->SetParent(panel->GetTransform());
    ASSERT_EQ(group->Elements().size(), 1u);
    EXPECT_EQ(image->Group(), group);
    image->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(group->Elements().empty());
    EXPECT_EQ(image->Group(), nullptr);
}

TEST_F(RendererGroupTest, RegistrationKeepsRepeatsAndUnregisterAndDisposeTakeThemOut) {
    auto* group = MakeNode("Panel")->AddComponent<CountingGroup>();
    std::vector<UI::Image*> images{MakeImage("A"), MakeImage("B"), MakeImage("C")};
    group->Register(images);
    // The list is now A, B, C, B. Unregister takes out the first B only and leaves A, C, B, which
    // is why index 2 is B afterwards.
    group->Register(*images[1]);
    ASSERT_EQ(group->Elements().size(), 4u);
    group->Unregister(*images[1]);
    ASSERT_EQ(group->Elements().size(), 3u);
    EXPECT_EQ(group->Elements()[2], images[1]);  // the later entry stays

    // Cleared so that only the calls made by Dispose are counted, one for each of the three
    // entries left.
    group->unregistered = 0;
    group->Dispose();
    EXPECT_TRUE(group->Elements().empty());
    EXPECT_EQ(group->unregistered, 3);
}

TEST_F(RendererGroupTest, EachFadeStopsTheOneBeforeIt) {
    auto* group = MakeNode("Panel")->AddComponent<UI::ImagesGroup>();
    auto* a = MakeImage("A");
    auto* b = MakeImage("B");
    group->Register(std::vector<UI::Image*>{a, b});
    Engine::Sequence first = group->FadeTo(0, 1);
    host.RunFrames(1, 0.25f);
    // One frame into the fade, so an alpha below 255 proves that the first sequence was really
    // running when the second replaced it.
    const Color32 stopped = a->Color();
    Engine::Sequence second = group->ColorTo({255, 0, 0, 255}, 0.5f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_LT(stopped.a, 255);
    host.RunFrames(3, 0.25f);
    EXPECT_FALSE(second.IsActive());
    // The three frames bring the total to one second, when the first fade would have ended at
    // alpha 0. An opaque red therefore shows that it no longer wrote.
    EXPECT_EQ(a->Color(), Color32(255, 0, 0, 255));
    EXPECT_EQ(b->Color(), Color32(255, 0, 0, 255));
}

TEST_F(RendererGroupTest, SpriteRenderersFadeSortAndTintTogether) {
    auto* panel = MakeNode("Panel");
    auto* one = Engine::SceneObject::Create("One", panel->GetTransform())->AddComponent<Engine::SpriteRenderer>();
    auto* two = Engine::SceneObject::Create("Two", panel->GetTransform())->AddComponent<Engine::SpriteRenderer>();
    // Added after both children, so it has to collect the renderers already below it without any
    // Register call.
    auto* group = panel->AddComponent<UI::SpriteRenderersGroup>();
    ASSERT_EQ(group->Elements().size(), 2u);
    group->SetSortingOrder(3);
    EXPECT_EQ(two->SortingOrder(), 3);
    group->FadeTo(0.5f, 0.5f);
    host.RunFrames(3, 0.25f);
    EXPECT_EQ(one->Color(), Color(1, 1, 1, 0.5f));
    // The target is given in bytes but read back from the renderers as floats, so 255 appears as
    // 1. Alpha also climbs back from the 0.5 left by the fade.
    group->ColorTo({0, 0, 255, 255}, 0.5f);
    host.RunFrames(3, 0.25f);
    EXPECT_EQ(two->Color(), Color(0, 0, 1, 1));
}

class GradientQuadTest : public GraphicsFixture {
protected:
    // Loads the fields through a template, as a scene would, and sets the size only after the
    // component exists. The expected meshes thus also depend on the strip being rebuilt when its
    // rect changes.
    UI::GradientMeshCreator* Make(nlohmann::json fields, glm::vec2 size) {
        nlohmann::json t = {{"name", "Gradient"},
                            {"components", {{{"type", "GradientMeshCreator"}, {"fields", std::move(fields)}}}}};
        auto* g = Engine::Template(t, "Gradient").Instantiate()->GetComponent<UI::GradientMeshCreator>();
        g->RectNode()->SetSizeDelta(size);
        return g;
    }
};

TEST_F(GradientQuadTest, TheStripHasABoundaryAtEveryKeyTime) {
    struct Case {
        const char* what;
        nlohmann::json gradient;
        std::vector<float> times;
    };
    // Times 0 and 1 appear even where no key sits on them, as in the row whose only keys lie near
    // 0.5. There the alpha key differs by about a ten-millionth and is merged, and the exact
    // comparison shows that the colour key's 0.5 is the one kept.
    const std::vector<Case> cases = {
        {"the default: its ends", nullptr, {0, 1}},
        {"a colour key in the middle",
         {{"colorKeys", {{{"color", {1, 0, 0}}, {"time", 0}}, {{"color", {0, 1, 0}}, {"time", 0.5}}}}}, {0, 0.5f, 1}},
        {"an alpha key on a colour key's time adds none",
         {{"colorKeys", {{{"color", {1, 0, 0}}, {"time", 0.5}}}}, {"alphaKeys", {{{"alpha", 1}, {"time", 0.5000001}}}}},
         {0, 0.5f, 1}},
        {"an alpha key of its own adds one",
         {{"colorKeys", {{{"color", {1, 0, 0}}, {"time", 0}}, {{"color", {0, 1, 0}}, {"time", 1}}}},
          {"alphaKeys", {{{"alpha", 1}, {"time", 0.25}}}}},
         {0, 0.25f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json fields = nlohmann::json::object();
        // For the default row the field is left out altogether, so the component keeps its
        // built-in gradient.
        if (!c.gradient.is_null()) fields["_gradient"] = c.gradient;
        auto* g = Make(fields, {100, 200});
        EXPECT_EQ(g->GetGradientTimes(), c.times);
        const int n = static_cast<int>(c.times.size());
        // Two vertices per boundary and two triangles per gap between boundaries: three times give
        // 6 vertices and 12 indices.
        EXPECT_EQ(g->Mesh()->VertexCount(), 2 * n);
        EXPECT_EQ(g->Mesh()->Triangles().size(), static_cast<std::size_t>(6 * (n - 1)));
        EXPECT_EQ(g->Mesh()->Name(), "Gradient Mesh");
    }
}

TEST_F(GradientQuadTest, TheDirectionPlacesTimeZero) {
    using Verts = std::vector<glm::vec3>;
    struct Case {
        int direction;
        Verts verts;
        std::vector<std::uint16_t> triangles;
    };
    // A 100 by 200 rect around a central pivot has corners at ±50 and ±100. Directions 0 and 2
    // list the bottom pair first, 1 does so with left and right swapped, and 3 begins at the top.
    // The indices are the same throughout, so the direction shows in the vertex order alone.
    const std::vector<Case> cases = {
        {0, {{-50, -100, 0}, {50, -100, 0}, {-50, 100, 0}, {50, 100, 0}}, {0, 1, 2, 1, 2, 3}},
        {1, {{50, -100, 0}, {-50, -100, 0}, {50, 100, 0}, {-50, 100, 0}}, {0, 1, 2, 1, 2, 3}},
        {2, {{-50, -100, 0}, {50, -100, 0}, {-50, 100, 0}, {50, 100, 0}}, {0, 1, 2, 1, 2, 3}},
        {3, {{-50, 100, 0}, {50, 100, 0}, {-50, -100, 0}, {50, -100, 0}}, {0, 1, 2, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        auto* g = Make({{"_direction", c.direction}}, {100, 200});
        EXPECT_EQ(g->Mesh()->Vertices(), c.verts);
        EXPECT_EQ(g->Mesh()->Triangles(), c.triangles);
    }
    // The default runs bottom to top from opaque red to half-transparent green, in floats.
    auto* g = Make(nlohmann::json::object(), {100, 200});
    const std::vector<Color> colors = g->Mesh()->Colors();
    // Both vertices of a boundary share its colour, so the red pair belongs to time 0 and the
    // green pair to time 1.
    EXPECT_EQ(colors, (std::vector<Color>{{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 1, 0, 0.5f}}));
    EXPECT_EQ(g->MeshRenderer()->SharedMaterial(), g->Material());
}

}  // namespace
}  // namespace UiTests
