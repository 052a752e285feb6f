/*
 * Checks how sprite geometry is worked out from atlas JSON, how sprites are looked up as "<atlas
 * tag>/<sprite name>", and how a late-bound atlas gets its texture. The fixture boots a host for
 * each test and builds small atlases in memory. Other tests go through SpriteAtlasManager to the
 * content atlases "UI" and "Offers". The last test stands outside the fixture because it needs a
 * host over its own temporary content folder.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "support/EngineTest.h"
#include "support/FileOpens.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

using namespace Engine;

namespace {

// gtest constructs a new fixture for each TEST_F, so the types are registered and the host is
// booted before every test body here.
class SpriteTest : public TestSupport::EngineTest {
protected:
    SpriteTest() {
        TestSupport::RegisterTypes();
        host.BootEmpty();
    }

    // The 200 x 100 texture size is what pixel rects are divided by to get texture coordinates, so
    // the expected values below depend on it.
    static nlohmann::json Atlas(nlohmann::json sprites, bool lateBinding = false) {
        return {{"tag", "Icons"},
                {"texture", {{"name", "Icons"}, {"size", {200, 100}}}},
                {"lateBinding", lateBinding},
                {"sprites", std::move(sprites)}};
    }
};

::testing::AssertionResult Near(const glm::vec4& a, const glm::vec4& b) {
    // Compares component by component. A difference of 1e-6 or more in one component fails, and so
    // does a NaN, because the less-than is false for it.
    if (glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(1e-6f)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

// Border and padding are given as left, bottom, right, top, with y counted upwards. Border insets
// the inner coordinates from the full rect, while padding trims the area that is drawn.
TEST_F(SpriteTest, GeometryAndTextureCoordinatesComeFromTheRectPivotBorderAndPadding) {
    auto atlas = SpriteAtlas::FromJson(Atlas(nlohmann::json::array(
        {{{"name", "Frame"}, {"rect", {100, 20, 40, 60}}, {"pivot", {0, 1}}, {"pixelsPerUnit", 20},
          {"border", {10, 5, 10, 15}}, {"padding", {2, 0, 0, 4}}}})));
    auto s = atlas->GetSprite("Frame");
    ASSERT_NE(s, nullptr);
    // The pivot is kept in pixels from the rect's lower-left corner: (0 * 40, 1 * 60).
    EXPECT_EQ(s->Pivot(), glm::vec2(0, 60));
    // Padding moves the left edge from 100 to 102 and leaves 40 - 2 = 38 by 60 - 4 = 56 pixels.
    EXPECT_EQ(s->TextureRect(), Rect(102, 20, 38, 56));
    EXPECT_TRUE(Near(s->OuterUV(), {102 / 200.0f, 20 / 100.0f, 140 / 200.0f, 76 / 100.0f}));
    // Measured from the untrimmed rect: left 100 + 10, bottom 20 + 5, right 140 - 10, top 80 - 15.
    EXPECT_TRUE(Near(s->InnerUV(), {110 / 200.0f, 25 / 100.0f, 130 / 200.0f, 65 / 100.0f}));
    // 2 × 3 units with the pivot at the top-left corner.
    EXPECT_EQ(s->Bounds().center, glm::vec3(1, -1.5f, 0));
    // Bounds come from the full rect, not the trimmed one: 40 / 20 by 60 / 20 units, halved for
    // the extents.
    EXPECT_EQ(s->Bounds().extents, glm::vec3(1, 1.5f, 0));
    // The mesh covers only what the padding left.
    EXPECT_EQ(s->Vertices(), (std::vector<glm::vec2>{{0.1f, -3}, {0.1f, -0.2f}, {2, -0.2f}, {2, -3}}));
    // Vertices run bottom-left, top-left, top-right, bottom-right, so index 2 is the top-right
    // corner: 140 / 200 and 76 / 100.
    EXPECT_EQ(s->UV()[2], glm::vec2(0.7f, 0.76f));
    EXPECT_EQ(s->Triangles(), (std::vector<std::uint16_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_TRUE(s->Packed());
    EXPECT_EQ(s->Texture(), atlas->Texture());
    EXPECT_EQ(atlas->GetSprite("Nope"), nullptr);
}

TEST_F(SpriteTest, BadAtlasDataIsRefused) {
    struct Case {
        const char* what;
        nlohmann::json sprite;
    };
    // Each entry breaks one rule. The rect at 180 with width 40 ends at 220 in a texture 200 wide,
    // and the borders 15 + 6 = 21 exceed a width of 20.
    const Case cases[] = {
        {"outside the texture", {{"name", "A"}, {"rect", {180, 0, 40, 10}}}},
        {"empty rect", {{"name", "A"}, {"rect", {0, 0, 0, 10}}}},
        {"border wider than the rect", {{"name", "A"}, {"rect", {0, 0, 20, 20}}, {"border", {15, 0, 6, 0}}}},
        {"negative padding", {{"name", "A"}, {"rect", {0, 0, 20, 20}}, {"padding", {-1, 0, 0, 0}}}},
        {"no pixels per unit", {{"name", "A"}, {"rect", {0, 0, 20, 20}}, {"pixelsPerUnit", 0}}},
        {"rect of three numbers", {{"name", "A"}, {"rect", {0, 0, 20}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(SpriteAtlas::FromJson(Atlas(nlohmann::json::array({c.sprite}))), std::invalid_argument);
    }
    // Both rects are valid here. The repeated name alone has the atlas refused, since a sprite is
    // looked up by its name.
    EXPECT_THROW(SpriteAtlas::FromJson(Atlas(nlohmann::json::array(
                     {{{"name", "A"}, {"rect", {0, 0, 1, 1}}}, {{"name", "A"}, {"rect", {1, 1, 1, 1}}}}))),
                 std::invalid_argument);
}

TEST_F(SpriteTest, ContentSpritesAreFoundByAtlasTagAndName) {
    auto panel = SpriteAtlasManager::GetSprite("UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Border(), glm::vec4(16));
    EXPECT_EQ(panel->AtlasTag(), "UI");
    EXPECT_NE(panel->Texture(), nullptr);
    // A second look-up gives the same sprite object, so sprites can be compared by pointer, as
    // later tests do.
    EXPECT_EQ(SpriteAtlasManager::GetSprite("UI/Panel"), panel);
    // An unknown sprite, an unknown atlas and a path without a tag give null instead of throwing.
    for (const char* path : {"UI/Nope", "Nope/Panel", "Panel", ""}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(SpriteAtlasManager::GetSprite(path), nullptr);
    }
}

TEST_F(SpriteTest, ASpriteAssetIsTheAtlasSpriteItNames) {
    // The asset is a reference by path: reading it gives the atlas's own sprite, not a new one.
    EXPECT_EQ(Sprite::FromJson({{"sprite", "UI/Panel"}}), SpriteAtlasManager::GetSprite("UI/Panel"));
    // An unknown sprite, a path that is not a string, a missing key, and a plain string where an
    // object is expected. Unlike GetSprite, which gives null, FromJson throws.
    const nlohmann::json wrong[] = {{{"sprite", "UI/Nope"}}, {{"sprite", 3}}, nlohmann::json::object(), "UI/Panel"};
    for (const auto& json : wrong) {
        SCOPED_TRACE(json.dump());
        EXPECT_THROW(Sprite::FromJson(json), std::runtime_error);
    }
}

TEST_F(SpriteTest, LateAtlasSpritesHaveNoTextureUntilTheAtlasIsRegistered) {
    auto atlas = SpriteAtlas::FromJson(Atlas(nlohmann::json::array({{{"name", "A"}, {"rect", {0, 0, 10, 10}}}}), true));
    auto sprite = atlas->GetSprite("A");
    EXPECT_FALSE(atlas->IsBound());
    EXPECT_EQ(sprite->Texture(), nullptr);
    // The JSON carries the texture size, so the right edge, 10 / 200, needs no texture.
    EXPECT_GT(sprite->OuterUV().z, 0);  // the coordinates are known already

    std::vector<std::string> registered;
    // Declared after the vector its handler captures by reference, so it is destroyed before that
    // vector.
    ScopedSubscription s = SpriteAtlasManager::atlasRegistered.Subscribe(
        [&](const SpriteAtlas& a) { registered.push_back(a.Tag() + (a.IsBound() ? " bound" : " unbound")); });
    SpriteAtlasManager::Register(atlas);
    EXPECT_EQ(sprite->Texture(), atlas->Texture());
    // The handler saw the atlas as bound, so the texture is in place before the event is raised.
    EXPECT_EQ(registered, (std::vector<std::string>{"Icons bound"}));
    EXPECT_TRUE(atlas->CanBindTo(*sprite));
    EXPECT_FALSE(atlas->CanBindTo(*SpriteAtlasManager::GetSprite("UI/Panel")));
}

// Looking up a sprite of an unregistered late atlas raises atlasRequested with the tag and a
// callable. The sprite is returned at once without a texture, which it gains when the callable is
// given the atlas.
TEST_F(SpriteTest, ALateContentAtlasIsRequestedOnceAndTheGivenCallRegistersIt) {
    std::vector<std::string> requested;
    SpriteAtlasManager::RegisterAction answer;
    ScopedSubscription s = SpriteAtlasManager::atlasRequested.Subscribe(
        [&](const std::string& tag, const SpriteAtlasManager::RegisterAction& registerAtlas) {
            requested.push_back(tag);
            // Copied out of the handler so that the answer can come later, after a second look-up
            // has been made.
            answer = registerAtlas;
        });
    auto coin = SpriteAtlasManager::GetSprite("Offers/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Texture(), nullptr);
    // Another sprite of the same atlas, while the request is still open, must not raise it again.
    SpriteAtlasManager::GetSprite("Offers/Chest");
    EXPECT_EQ(requested, (std::vector<std::string>{"Offers"}));
    ASSERT_TRUE(answer);
    answer(SpriteAtlasManager::Load("Offers"));
    EXPECT_NE(coin->Texture(), nullptr);
    // Once registered, the atlas is not requested either.
    SpriteAtlasManager::GetSprite("Offers/Coin");
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(SpriteTest, SpriteRendererReadsItsSpriteAndColourAndTakesTheSpritesBounds) {
    Template t(nlohmann::json::parse(R"({ "name": "Icon", "components": [
        { "type": "SpriteRenderer", "fields": { "sprite": "UI/Coin", "color": [1, 0.5, 0, 0.25], "sortingOrder": 3 } } ] })"),
               "Icon");
    auto* r = t.Instantiate()->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Sprite(), SpriteAtlasManager::GetSprite("UI/Coin"));
    EXPECT_EQ(r->Color(), Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(r->SortingOrder(), 3);
    EXPECT_EQ(r->LocalBounds(), r->Sprite()->Bounds());

    host.ClearLog();
    Template bad(nlohmann::json::parse(
                     R"({ "name": "Bad", "components": [ { "type": "SpriteRenderer", "fields": { "sprite": "UI/Nope" } } ] })"),
                 "Bad");
    // A sprite that can't be found doesn't stop the object or its component from being made. The
    // field stays null and the log names the path.
    EXPECT_EQ(bad.Instantiate()->GetComponent<SpriteRenderer>()->Sprite(), nullptr);
    EXPECT_TRUE(host.HasLog("UI/Nope"));
}

}  // namespace

TEST(SpriteAtlasFailure, ABadAtlasIsReadOnceAndItsErrorLoggedOnceOverAHundredLookUps) {
    TestSupport::TempFolder content("bad-atlas");
    // The array is never closed, so parsing fails. WriteResource puts the text at
    // Resources/Atlases/Icons.json, the path watched below.
    content.WriteResource("Atlases/Icons", R"({"tag": "Icons", "sprites": [)");
    Engine::TestHost host(content.ContentOptions());
    TestSupport::RegisterTypes();
    host.BootEmpty();
    host.ClearLog();
    TestSupport::FileOpens opens(content.Path() / "Resources/Atlases/Icons.json");
    // Without a working watcher the count below would prove nothing, so the test stops here.
    ASSERT_TRUE(opens.Watching());
    // Alternates two names so that a failure remembered per sprite instead of per atlas would show
    // up as a second read.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(SpriteAtlasManager::GetSprite(i % 2 ? "Icons/Coin" : "Icons/Gem"), nullptr) << "look-up " << i;
    EXPECT_EQ(opens.Count(), 1);
    EXPECT_EQ(host.LogOfType(LogType::Error).size(), 1u);
    EXPECT_EQ(host.CountLog("The resource 'Atlases/Icons' is not valid JSON"), 1);
}
