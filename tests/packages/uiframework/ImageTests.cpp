/*
 * Checks how an image keeps its mesh, texture and material in step with its properties. Setters
 * rebuild the mesh at once, so tests write a property and read MeshOf straight afterwards, without
 * running a frame; CountingImage counts the rebuilds to show which writes cause one. Further tests
 * cover copies, the default material, images whose atlas registers later, and the alpha helper.
 * Several tests reuse one image step by step, so each step starts from the properties the last one
 * left.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Template.h"
#include "GraphicsFixture.h"
#include "UIFramework/Extensions/GraphicsObjectExtensions.h"

namespace UiTests {
namespace {

using Verts = std::vector<glm::vec3>;
using Uvs = std::vector<glm::vec2>;

class ImageTest : public GraphicsFixture {};

TEST_F(ImageTest, WithoutSpriteItIsAQuadOfTheRectInItsColourWhateverItsType) {
    auto* image = MakeImage("Blank");
    image->SetColor({10, 20, 30, 40});
    // The sprite is missing throughout, so changing the type must leave positions, texture
    // coordinates and indices alone.
    for (auto type : {UI::Image::Type::Simple, UI::Image::Type::Sliced, UI::Image::Type::Filled}) {
        image->SetImageType(type);
        const Engine::Mesh& mesh = MeshOf(*image);
        EXPECT_EQ(mesh.Vertices(), (Verts{{-50, -25, 0}, {-50, 25, 0}, {50, 25, 0}, {50, -25, 0}}));
        EXPECT_EQ(mesh.UV(0), (Uvs{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
        EXPECT_EQ(mesh.Triangles(), (std::vector<std::uint16_t>{0, 1, 2, 2, 3, 0}));
        EXPECT_EQ(mesh.Colors32(), std::vector<Engine::Color32>(4, Engine::Color32(10, 20, 30, 40)));
    }
    // The texture is read from the renderer's property block, not from the material, which images
    // can share.
    EXPECT_EQ(image->MeshRenderer()->PropertyBlock().GetTexture("_MainTex"), Engine::Texture::WhiteTexture());
    EXPECT_EQ(image->MeshRenderer()->ShadowCasting(), Engine::ShadowCastingMode::Off);
    EXPECT_FALSE(image->MeshRenderer()->ReceiveShadows());
    EXPECT_TRUE(MeshOf(*image).IsDynamic());
}

// Each row gets a new image and runs its write twice. The first run must rebuild; the second
// writes equal values and must not, except for the two setters taking a vector, which rebuild on
// each call and so expect 1.
TEST_F(ImageTest, EveryWriteThatChangesTheMeshRebuildsAtOnceAndARepeatedOneDoesNot) {
    auto atlas = MakeAtlas();
    struct Case {
        const char* what;
        std::function<void(CountingImage&)> write;
        std::function<void(const Engine::Mesh&)> check;
        int rebuildsOnRepeat = 0;
    };
    const std::vector<Case> cases = {
        {"colour", [](CountingImage& i) { i.SetColor({1, 2, 3, 4}); },
         [](const Engine::Mesh& m) { EXPECT_EQ(m.Colors32()[0], Engine::Color32(1, 2, 3, 4)); }},
        {"sprite", [&](CountingImage& i) { i.SetSprite(atlas->GetSprite("Wide")); },
         [](const Engine::Mesh& m) { EXPECT_EQ(m.UV(0)[0], glm::vec2(0.25f, 0.25f)); }},
        {"preserve aspect",
         [&](CountingImage& i) {
             // The square sprite is fitted into the 100 × 50 rect, so it draws 50 × 50 and its
             // corner lies at (-25, -25).
             i.SetSprite(atlas->GetSprite("Framed"));
             i.SetPreserveAspect(true);
         },
         [](const Engine::Mesh& m) { EXPECT_EQ(m.Vertices()[0], glm::vec3(-25, -25, 0)); }},
        {"flip x",
         [&](CountingImage& i) {
             i.SetSprite(atlas->GetSprite("Wide"));
             i.SetFlipX(true);
         },
         [](const Engine::Mesh& m) { EXPECT_EQ(m.Vertices()[0].x, 50); }},
        {"sprite mesh",
         [&](CountingImage& i) {
             // Padding of 4 in 64 pixels moves the left edge inwards by 100 × 4 / 64 = 6.25, to
             // -43.75.
             i.SetSprite(atlas->GetSprite("Padded"));
             i.SetUseSpriteMesh(true);
         },
         [](const Engine::Mesh& m) { EXPECT_NEAR(m.Vertices()[0].x, -50 + 100 * 4 / 64.0f, 1e-4f); }},
        {"size through the rect", [](CountingImage& i) { i.RectNode()->SetSizeDelta({30, 10}); },
         [](const Engine::Mesh& m) { EXPECT_EQ(m.Vertices()[2], glm::vec3(15, 5, 0)); }},
        {"fill amount", [](CountingImage& i) { i.SetFillAmount(0.5f); }, nullptr},
        {"fill centre", [](CountingImage& i) { i.SetFillCenter(false); }, nullptr},
        {"fill amounts together", [](CountingImage& i) { i.SetFillAmountVector({0.5f, 0.5f}); }, nullptr, 1},
        {"fill offset", [](CountingImage& i) { i.SetFillOffset({0.1f, 0}); }, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* image = MakeImage<CountingImage>(c.what);
        // Creating the image may already have rebuilt it, so the count starts again from here.
        image->rebuilds = 0;
        c.write(*image);
        // Some rows write two properties and may rebuild for both, hence at least one.
        EXPECT_GE(image->rebuilds, 1);
        // Rows without a check hold an empty std::function, and calling that would throw.
        if (c.check) c.check(MeshOf(*image));
        image->rebuilds = 0;
        c.write(*image);
        EXPECT_EQ(image->rebuilds, c.rebuildsOnRepeat);
    }
}

// The single setters clamp to 0..1 before comparing with the stored value, so -3 becomes 0 and
// counts as no change. The vector setter stores its values as given.
TEST_F(ImageTest, FillAmountsAreClampedExceptWhenWrittenTogether) {
    auto* image = MakeImage<CountingImage>("Bar");
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->FillAmount(), 0);
    image->SetFillAmountY(2);
    EXPECT_EQ(image->FillAmountY(), 1);
    image->rebuilds = 0;
    image->SetFillAmount(-3);  // clamps to the stored 0
    EXPECT_EQ(image->rebuilds, 0);
    image->SetFillAmountVector({2, 2});
    EXPECT_EQ(image->FillAmountVector(), glm::vec2(2, 2));
}

// Wide covers the middle half of its texture on both axes, 0.25 to 0.75. Its shape is 2 : 1, so
// keeping the aspect in a 100 × 100 rect leaves a height of 50, from -25 to 25.
TEST_F(ImageTest, SimpleQuadShowsTheSpritesAreaWithItsTextureCoordinates) {
    auto atlas = MakeAtlas();
    auto* image = MakeImage("Icon", nullptr, {100, 100});
    image->SetSprite(atlas->GetSprite("Wide"));
    const Uvs outer{{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}};
    EXPECT_EQ(MeshOf(*image).Vertices(), (Verts{{-50, -50, 0}, {-50, 50, 0}, {50, 50, 0}, {50, -50, 0}}));
    EXPECT_EQ(MeshOf(*image).UV(0), outer);
    EXPECT_EQ(image->MeshRenderer()->PropertyBlock().GetTexture("_MainTex"), atlas->Texture());

    // Preserving a 2 : 1 sprite's aspect in a square keeps its middle band.
    image->SetPreserveAspect(true);
    EXPECT_EQ(MeshOf(*image).Vertices()[0], glm::vec3(-50, -25, 0));
    EXPECT_EQ(MeshOf(*image).Vertices()[2], glm::vec3(50, 25, 0));

    // A flip moves the corners, not the texture coordinates.
    image->SetPreserveAspect(false);
    // Vertex 0 moves to the right-hand side but keeps the sprite's left texture coordinate, and
    // that mirrors the picture.
    image->SetFlipX(true);
    EXPECT_EQ(MeshOf(*image).Vertices()[0], glm::vec3(50, -50, 0));
    EXPECT_EQ(MeshOf(*image).UV(0), outer);

    // Padding shrinks the drawn area; an in-border frame lets the borders reach outside the rect.
    image->SetFlipX(false);
    image->SetSprite(atlas->GetSprite("Padded"));
    EXPECT_EQ(MeshOf(*image).Vertices()[0], glm::vec3(-50 + 100 * 4 / 64.0f, -50 + 100 * 4 / 64.0f, 0));
    Engine::Template t(nlohmann::json::parse(R"({ "name": "Framed", "components": [ { "type": "RectTransform",
        "fields": { "sizeDelta": [20, 20] } }, { "type": "Image", "fields": { "_inBorderFrame": true } } ] })"),
                       "Framed");
    // The rect of 20 alone would start at -10; with the border outside it, the drawn corner lies
    // 10 further out, at -20.
    auto* inFrame = t.Instantiate()->GetComponent<UI::Image>();
    inFrame->SetSprite(atlas->GetSprite("Framed"));
    EXPECT_EQ(MeshOf(*inFrame).Vertices()[0], glm::vec3(-20, -20, 0));
}

// With the pivot at (0, 0) the rect runs from 0 to 100 and 0 to 50, and the sprite's own vertices
// are scaled into that range. The flip mirrors inside the rect: vertex 0 goes from y = 0 to y =
// 50, where mirroring about the pivot would have left it at 0.
TEST_F(ImageTest, SpriteMeshIsScaledIntoTheRectAroundThePivot) {
    auto atlas = MakeAtlas();
    auto* image = MakeImage("Icon", nullptr, {100, 50}, {0, 0});
    image->SetSprite(atlas->GetSprite("Wide"));
    image->SetUseSpriteMesh(true);
    EXPECT_EQ(MeshOf(*image).Vertices(), (Verts{{0, 0, 0}, {0, 50, 0}, {100, 50, 0}, {100, 0, 0}}));
    EXPECT_EQ(MeshOf(*image).Triangles(), (std::vector<std::uint16_t>{0, 1, 2, 2, 3, 0}));
    image->SetFlipY(true);
    EXPECT_EQ(MeshOf(*image).Vertices()[0], glm::vec3(0, 50, 0));
}

TEST_F(ImageTest, TypeWithoutALayoutIsAnOutOfRangeError) {
    auto atlas = MakeAtlas();
    auto* image = MakeImage("Icon");
    // The sprite comes first because a blank image draws the same quad for the types tried above.
    // With one set, the type's layout is looked up during the write, so the setter itself throws.
    image->SetSprite(atlas->GetSprite("Wide"));
    EXPECT_THROW(image->SetImageType(static_cast<UI::Image::Type>(9)), std::out_of_range);
}

TEST_F(ImageTest, SmallPropertiesFollowTheSpriteOrTheRect) {
    auto atlas = MakeAtlas();
    auto* image = MakeImage("Icon", nullptr, {30, 20});
    EXPECT_EQ(image->PixelsPerUnit(), 1);
    EXPECT_EQ(image->CustomInnerUV(), glm::vec4(0, 0, 1, 1));
    EXPECT_FALSE(image->HasBorder());
    // Without a sprite the native size is the rect's own, so SetNativeSize changes nothing.
    EXPECT_EQ(image->NativeSize(), glm::vec2(30, 20));
    image->SetNativeSize();
    EXPECT_EQ(image->Size(), glm::vec2(30, 20));

    image->SetSortingLayerName("UI");
    image->SetSortingLayerName("");
    EXPECT_EQ(image->SortingLayerName(), "UI");
    image->SetSortingOrder(4);
    EXPECT_EQ(image->MeshRenderer()->SortingOrder(), 4);

    image->SetSprite(atlas->GetSprite("Framed"));
    EXPECT_TRUE(image->HasBorder());
    image->SetNativeSize();
    EXPECT_EQ(image->Size(), glm::vec2(40, 40));
    EXPECT_EQ(image->PixelsPerUnit(), 1);
    image->SetUseCustomBorder(true);
    Engine::Template t(nlohmann::json::parse(R"({ "name": "Custom", "components": [ { "type": "Image",
        "fields": { "_customBorder": [4, 8, 10, 20], "_pixelsPerUnitMultiplier": 2 } } ] })"),
                       "Custom");
    auto* custom = t.Instantiate()->GetComponent<UI::Image>();
    custom->SetSprite(atlas->GetSprite("Framed"));
    // The border is left, bottom, right, top in pixels of the 40 × 40 sprite: 4 / 40 = 0.1, 8 / 40
    // = 0.2, 1 - 10 / 40 = 0.75 and 1 - 20 / 40 = 0.5.
    EXPECT_EQ(custom->CustomInnerUV(), glm::vec4(0.1f, 0.2f, 0.75f, 0.5f));
    // The sprite's 1 pixel per unit times the multiplier of 2.
    EXPECT_EQ(custom->Ppu(), 2);
}

TEST_F(ImageTest, TheDefaultMaterialIsShownAndOneWithoutStencilPropertiesIsRefusedAsDefault) {
    auto* image = MakeImage("Icon");
    // Shared pointers compare by address, so Load has to return the very instance the image holds.
    auto imageDefault = Engine::Resources::Load<Engine::Material>("Materials/ImageDefault");
    EXPECT_EQ(image->DefaultMaterial(), imageDefault);
    EXPECT_EQ(image->MeshRenderer()->SharedMaterial(), imageDefault);
    EXPECT_EQ(image->Material(), imageDefault);

    auto plain = std::make_shared<Engine::Material>("Plain", "Test/Unlit");
    host.ClearLog();
    // The material is still shown on the renderer; lacking the stencil properties, it only fails
    // to become the default, and the warning says so.
    image->SetMaterial(plain);
    EXPECT_EQ(image->MeshRenderer()->SharedMaterial(), plain);
    EXPECT_EQ(image->DefaultMaterial(), imageDefault);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning,
                            "Material Plain doesn't have required stencil properties, mask modes will use default material"));
}

TEST_F(ImageTest, ACopyBuildsItsOwnMeshWithTheOriginalsColour) {
    auto* image = MakeImage("Icon");
    image->SetColor({9, 9, 9, 9});
    auto* copy = Engine::Object::Instantiate(*image);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<Engine::MeshFilter>()->SharedMesh(), image->GetComponent<Engine::MeshFilter>()->SharedMesh());
    // If both shared one mesh, this write would also turn up in the original's vertices.
    copy->SetColor({1, 1, 1, 1});
    EXPECT_EQ(MeshOf(*image).Colors32()[0], Engine::Color32(9, 9, 9, 9));
    EXPECT_EQ(MeshOf(*copy).Colors32()[0], Engine::Color32(1, 1, 1, 1));
}

// An image is listed once however often its sprite is written or it is switched off and on.
// Destroying or disabling an image takes it off the list. Registering an atlas rebuilds the images
// waiting for that atlas and leaves those waiting for another one.
TEST_F(ImageTest, ImagesWaitingForTheirAtlasAreTrackedOnceAndRebuiltWhenItRegisters) {
    auto atlas = MakeAtlas("Late", true);
    auto* waiting = MakeImage<CountingImage>("Waiting");
    waiting->SetSprite(atlas->GetSprite("Wide"));
    waiting->SetSprite(atlas->GetSprite("Framed"));  // written again while still waiting
    waiting->SetEnabled(false);
    waiting->SetEnabled(true);
    auto* gone = MakeImage("Gone");
    gone->SetSprite(atlas->GetSprite("Wide"));
    auto* hidden = MakeImage("Hidden");
    hidden->SetSprite(atlas->GetSprite("Wide"));
    hidden->SetEnabled(false);
    auto* other = MakeImage("Other");
    other->SetSprite(MakeAtlas("Else", true)->GetSprite("Wide"));

    Engine::Object::DestroyImmediate(gone->GetSceneObject());
    auto tracked = UI::Image::TrackedTexturelessImages();
    // The order is checked too: waiting stays ahead of other, whose sprite was written later. The
    // assertion stops the test before it would index a list that is too short.
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0].Get(), waiting);
    EXPECT_EQ(tracked[1].Get(), other);

    waiting->rebuilds = 0;
    Engine::SpriteAtlasManager::Register(atlas);
    // Exactly one rebuild, although the sprite was written twice; a double entry in the list would
    // rebuild twice.
    EXPECT_EQ(waiting->rebuilds, 1);
    EXPECT_EQ(waiting->MeshRenderer()->PropertyBlock().GetTexture("_MainTex"), atlas->Texture());
    tracked = UI::Image::TrackedTexturelessImages();
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].Get(), other);
}

TEST_F(ImageTest, SetAlphaClampsThenTruncatesAndKeepsTheOtherChannels) {
    // The clamped value is multiplied by 255 and cut, not rounded: 0.5 gives 127.5 and so 127,
    // 0.999 gives 254.745 and so 254. NaN needs its own rule, as it fails ordinary comparisons and
    // converting it to an integer is undefined; it is expected to give 0.
    const struct {
        float value;
        std::uint8_t alpha;
    } cases[] = {{0.5f, 127}, {1, 255}, {0, 0}, {1.5f, 255}, {-0.1f, 0}, {0.999f, 254},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    auto* image = MakeImage("Icon");
    image->SetColor({10, 20, 30, 99});
    // The image is shared by all rows, and neighbouring rows expect different alphas, so each one
    // is a real change that must also reach the vertices.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        UI::GraphicsObjectExtensions::SetAlpha(*image, c.value);
        EXPECT_EQ(image->Color(), Engine::Color32(10, 20, 30, c.alpha));
        EXPECT_EQ(MeshOf(*image).Colors32()[0].a, c.alpha);
    }
}

}  // namespace
}  // namespace UiTests
