/*
 * Covers the visual helpers for UI elements, sprites and images: layouts, curved moves, punch and
 * shake animations, outline and size tweens, and cross-fades. The tests build their objects in an
 * empty scene, start a helper, run the host for a fixed time and then read the state back. Linear
 * default easing makes halfway values predictable, and the layouts are checked against positions
 * worked out from item sizes. The image tests extend the common fixture with a picture and two
 * sprites of different aspect.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Font.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Extensions/ElementExtensions.h"
#include "Scripts/Extensions/ImageExtension.h"
#include "Scripts/Extensions/NiceAnimation.h"
#include "Scripts/Extensions/TweenShortcuts.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Text/Text.h"
#include "UIFramework/UIFrameworkTypes.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::ElementExtensions;
using Geartide::TweenShortcuts;
namespace UI = Brannock::UI;

class UiEffectTest : public TestSupport::EngineTest {
protected:
    UiEffectTest() {
        TestSupport::RegisterTypes(&UI::RegisterTypes);
        host.BootEmpty();
        Engine::Tweens::SetDefaultEase(Engine::Ease::Linear);
    }
    static UI::Element* MakeElement(glm::vec2 size) {
        auto* o = Engine::SceneObject::Create("E");
        o->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
        return o->AddComponent<UI::Element>();
    }
    static std::vector<UI::Element*> MakeElements(std::initializer_list<glm::vec2> sizes) {
        std::vector<UI::Element*> items;
        for (auto s : sizes) items.push_back(MakeElement(s));
        return items;
    }
    // Held by the fixture, so the atlas lives through the whole test body while its sprites are in
    // use.
    std::shared_ptr<Engine::SpriteAtlas> atlas;
    static std::vector<glm::vec2> Positions(const std::vector<UI::Element*>& items) {
        std::vector<glm::vec2> out;
        for (auto* e : items) out.push_back(e->LocalPosition2D());
        return out;
    }
};

using Items = ElementExtensions::Items<UI::Element>;

TEST_F(UiEffectTest, RowsAndColumnsPlaceItemsByTheirSizes) {
    auto row = MakeElements({{100, 10}, {50, 20}});
    // The row is 100 + 10 + 50 = 160 wide and runs from -80 to 80. The first centre is at -80 + 50
    // = -30; the second item starts at 30, so its centre is at 55.
    EXPECT_FLOAT_EQ(ElementExtensions::ArrangeHorizontalByCenter<UI::Element>(Items(row), 10), 160);
    EXPECT_EQ(Positions(row), (std::vector<glm::vec2>{{-30, 0}, {55, 0}}));

    auto one = MakeElements({{70, 10}});
    // Spacing counts between items, so a single item is centred at 0 whatever the spacing.
    ElementExtensions::ArrangeHorizontalByCenter<UI::Element>(Items(one), 25);
    EXPECT_EQ(one[0]->LocalPosition2D(), glm::vec2(0, 0));

    auto column = MakeElements({{10, 100}, {10, 50}});
    // Columns fill downward from the top edge at 80: the first centre is 80 - 50 = 30, the second
    // 80 - 100 - 10 - 25 = -55.
    ElementExtensions::ArrangeVerticalByCenter<UI::Element>(Items(column), 10);
    EXPECT_EQ(Positions(column), (std::vector<glm::vec2>{{0, 30}, {0, -55}}));

    auto top = MakeElements({{10, 20}, {10, 30}});
    // The first item sits at 0 and the next lies lower by the height of the item before it plus
    // the spacing, 20 + 5 = 25; its own height of 30 does not enter.
    ElementExtensions::ArrangeVerticalByTop<UI::Element>(Items(top), 5);
    EXPECT_EQ(Positions(top), (std::vector<glm::vec2>{{0, 0}, {0, -25}}));

    auto bottom = MakeElements({{10, 10}, {10, 20}});
    // Stacking goes upward from 0 by centres: 10 / 2 = 5, then 10 + 2 + 20 / 2 = 22.
    ElementExtensions::AlignVertical<UI::Element>(Items(bottom), Geartide::AlignmentVertical::Bottom, 2);
    EXPECT_EQ(Positions(bottom), (std::vector<glm::vec2>{{0, 5}, {0, 22}}));

    EXPECT_THROW(ElementExtensions::AlignVertical<UI::Element>(Items(bottom), Geartide::AlignmentVertical(7), 2),
                 std::out_of_range);
}

TEST_F(UiEffectTest, GridsSplitIntoRowsOfTheGivenLength) {
    auto items = MakeElements({{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 20}});
    // Columns are 10 + 5 = 15 apart and rows 10 + 2 = 12. The fifth item starts the third row at
    // 24, and its greater height does not shift it.
    ElementExtensions::ArrangeHorizontalByLeft<UI::Element>(Items(items), 5, 2, 2, true);
    EXPECT_EQ(Positions(items), (std::vector<glm::vec2>{{0, 0}, {15, 0}, {0, 12}, {15, 12}, {0, 24}}));

    // With a row length of 0 all five items share one row, 50 wide, so the outer centres lie at
    // -20 and 20.
    ElementExtensions::ArrangeHorizontalByCenter<UI::Element>(Items(items), 0, 0, 0);
    for (auto* e : items) EXPECT_EQ(e->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(items.front()->LocalPosition().x, -20);
    EXPECT_FLOAT_EQ(items.back()->LocalPosition().x, 20);
}

TEST_F(UiEffectTest, TheCurvedMoveArcsAboveTheLineAndEndsOnTheTarget) {
    const glm::vec3 target(10, 0, 0);
    // The offsets the move takes for s = c = 1.
    const glm::vec3 d = target;
    const glm::vec3 u(0, 10, 0);
    // The first control point is the line from the point before the start to the target, (20, 10),
    // scaled by 10 / (10 + 14.14) = 0.414, which gives (8.28, 4.14). The second is its mirror
    // image about x = 5.
    const auto [c1, c2] = TweenShortcuts::ControlPoints(-(d + u), {0, 0, 0}, target, target - (u - d), 1);
    EXPECT_NEAR(c1.x, 8.28f, 0.01f);
    EXPECT_NEAR(c1.y, 4.14f, 0.01f);
    EXPECT_NEAR(c2.x, 1.72f, 0.01f);
    EXPECT_NEAR(c2.y, 4.14f, 0.01f);

    auto* o = Engine::SceneObject::Create("Mover");
    glm::vec3 moving = target;
    TweenShortcuts::CurvedMove(*o->GetTransform(), {1, 1, 1, 1}, {0, 0, 0}, [&] { return moving; }, 1);
    host.RunSeconds(0.5f, 0.05f);
    EXPECT_GT(o->GetTransform()->Position().y, 1);
    // The target is passed as a function, and moving it halfway through must change where the move
    // ends.
    moving = {12, 3, 0};
    host.RunSeconds(0.6f, 0.05f);
    EXPECT_NEAR(glm::distance(o->GetTransform()->Position(), moving), 0, 1e-4);
}

// With start and target equal the path has no length. A division by that length would give NaN,
// which compares unequal to any position.
TEST_F(UiEffectTest, ACurvedMoveBetweenCoincidingPointsStaysOnTheTarget) {
    auto* o = Engine::SceneObject::Create("Mover");
    TweenShortcuts::CurvedMove(*o->GetTransform(), {1, 1, 1, 1}, {3, 4, 0}, [] { return glm::vec3(3, 4, 0); }, 0.2f);
    host.RunSeconds(0.3f, 0.05f);
    const glm::vec3 p = o->GetTransform()->Position();
    EXPECT_EQ(p, glm::vec3(3, 4, 0));
}

TEST_F(UiEffectTest, ThePunchFromTheCurrentScalePassesItsThreeTargets) {
    auto* t = Engine::SceneObject::Create("Punched")->GetTransform();
    t->SetLocalScale({2, 2, 1});
    int done = 0;
    Geartide::NiceAnimation::ChangeWithCurrentScale(*t, [&] { ++done; }, 1.5f, 0.8f);
    // Steps of 0.3 s each: down to 1.5, up to 1.9, then back to 2.
    std::vector<glm::vec3> seen;
    // 110 frames of 0.01 s outlast the three steps of 0.3 s together.
    for (int i = 0; i < 110; ++i) {
        host.RunFrames(1, 0.01f);
        seen.push_back(t->LocalScale());
    }
    // The samples are aligned on the first lowest scale, not on the start, so a frame of offset at
    // the beginning does not matter. Each later target follows 30 frames after the one before.
    size_t low = 0;
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i].x < seen[low].x) low = i;
    const std::vector<glm::vec3> expected{{1.5f, 1.5f, 1}, {1.9f, 1.9f, 1}, {2, 2, 1}};
    for (size_t i = 0; i < expected.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(seen[low + 30 * i][k], expected[i][k], 0.02f) << i;
    EXPECT_EQ(t->LocalScale(), glm::vec3(2, 2, 1));
    EXPECT_EQ(done, 1);
}

TEST_F(UiEffectTest, TheOutlineAndSizeTweensDriveTheirTargetsAndDieWithThem) {
    auto* label = Engine::SceneObject::Create("Label");
    label->AddComponent<Engine::RectTransform>()->SetSizeDelta({4, 1});
    auto* text = label->AddComponent<UI::Text>();
    text->SetFont(Engine::Font::GetBuiltinResource("Arial.ttf"));
    text->OutlineData().color = {0, 0, 0, 1};
    int rebuilt = 0;
    // Counts the change notices. More than 5 are expected from the ten or so frames below, so the
    // outline tween must notify while it runs and not just at its end.
    auto sub = text->ValueChanged.Subscribe([&](const std::string&) { ++rebuilt; });
    TweenShortcuts::OutlineColorTo(*text, {1, 0.5f, 0, 1}, 1);

    atlas = Engine::SpriteAtlas::FromJson(nlohmann::json::parse(R"({ "tag": "S", "texture": { "name": "S",
        "size": [256, 128] }, "sprites": [ { "name": "A", "rect": [0, 0, 200, 100] } ] })"));
    auto* sprite = Engine::SceneObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
    ASSERT_NE(atlas->GetSprite("A"), nullptr);
    sprite->SetSprite(atlas->GetSprite("A"));
    const glm::vec2 start = sprite->Size();
    EXPECT_GT(start.x, 0);
    // Halfway from the start size to three times that size is twice the start size, which is what
    // is checked below.
    TweenShortcuts::SizeTo(*sprite, start * 3.0f, 1);

    host.RunSeconds(0.5f, 0.05f);
    EXPECT_NEAR(text->OutlineData().color.r, 0.5f, 0.06f);
    EXPECT_NEAR(sprite->Size().x, start.x * 2, start.x * 0.1f);
    EXPECT_GT(rebuilt, 5);
    // Tweens bound to their targets are found by them.
    EXPECT_EQ(Engine::Tweens::Kill(*text), 1);
    EXPECT_EQ(Engine::Tweens::Kill(*sprite), 1);
}

TEST_F(UiEffectTest, AShakeEndsWhereItBegan) {
    auto* t = Engine::SceneObject::Create("Shaken")->GetTransform();
    t->SetLocalPosition({1, 2, 3});
    // The strength has x and y alone, so z is compared exactly at the end while the others get a
    // small tolerance.
    Geartide::NiceAnimation::Shake(*t, {5, 5}, 0.5f, 2);
    host.RunSeconds(0.2f, 0.05f);
    EXPECT_NE(t->LocalPosition(), glm::vec3(1, 2, 3));
    host.RunSeconds(0.5f, 0.05f);
    EXPECT_NEAR(t->LocalPosition().x, 1, 1e-5);
    EXPECT_NEAR(t->LocalPosition().y, 2, 1e-5);
    EXPECT_EQ(t->LocalPosition().z, 3);
}

// Sprite A is 40x20 and sprite B 10x20, so one is wider than high and the other the reverse. The
// atlas goes into the member inherited from the base fixture.
class ImageEffectTest : public UiEffectTest {
protected:
    ImageEffectTest() {
        atlas = Engine::SpriteAtlas::FromJson(nlohmann::json::parse(R"({ "tag": "T", "texture": { "name": "T",
            "size": [64, 64] }, "sprites": [ { "name": "A", "rect": [0, 0, 40, 20] },
            { "name": "B", "rect": [0, 20, 10, 20] } ] })"));
        auto* o = Engine::SceneObject::Create("Picture");
        o->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 100});
        image = o->AddComponent<UI::Image>();
        image->SetSprite(atlas->GetSprite("A"));
    }
    UI::Image* image = nullptr;
};

TEST_F(ImageEffectTest, AlphaIsTruncatedAndNativeSizesKeepTheAspect) {
    // Alpha times 255 is cut, not rounded: 0.999 gives 254.7 and so 254, and 0.5 gives 127.5 and
    // so 127.
    for (auto [alpha, byte] : {std::pair{0.999f, 254}, {1.0f, 255}, {0.5f, 127}, {0.0f, 0}}) {
        Geartide::ImageExtension::SetAlpha(*image, alpha);
        EXPECT_EQ(image->Color().a, byte) << alpha;
    }
    // The sprite grows until its longer side meets the box: 40x20 doubles to 80x40, and below
    // 10x20 grows fourfold to 40x80.
    Geartide::ImageExtension::SetNativeSize(*image, glm::vec2(80, 80));
    EXPECT_EQ(image->Size(), glm::vec2(80, 40));
    image->SetSprite(atlas->GetSprite("B"));
    Geartide::ImageExtension::SetNativeSize(*image, glm::vec2(80, 80));
    EXPECT_EQ(image->Size(), glm::vec2(40, 80));
}

TEST_F(ImageEffectTest, ACrossFadeSwapsTheSpriteAndDropsItsCopy) {
    // Fading to the sprite already shown starts nothing and returns an empty result.
    EXPECT_FALSE(Geartide::ImageExtension::CrossFade(*image, atlas->GetSprite("A"), 0.2f, 0));
    auto tweens = Geartide::ImageExtension::CrossFade(*image, atlas->GetSprite("B"), 0.2f, 0.1f);
    ASSERT_TRUE(tweens);
    // While the fade runs, a copy of the picture hangs below the image as its one child.
    ASSERT_EQ(image->GetTransform()->ChildCount(), 1);
    host.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(image->Sprite(), atlas->GetSprite("B"));
    host.RunSeconds(0.3f, 0.05f);
    EXPECT_EQ(image->Color().a, 255);
    EXPECT_EQ(image->GetTransform()->ChildCount(), 0);

    // The image shows B by now, so fading to A starts a new fade.
    auto again = Geartide::ImageExtension::CrossFade(*image, atlas->GetSprite("A"), 1, 0);
    host.RunFrames(2);
    (*again)[1].Kill();
    // Killing the second tween by hand, long before the fade is over, must still remove the copy.
    host.RunFrames(1);
    EXPECT_EQ(image->GetTransform()->ChildCount(), 0);
}

}  // namespace
