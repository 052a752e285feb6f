/*
 * Checks how UI masks and the graphics below them choose stencil settings, share material variants
 * and build their quads. A RectMask writes a stencil reference that depends on the enabled masks
 * above it, and a graphic with a masked type compares against the reference for its own depth. The
 * materials are counted variants: equal settings share one, and a user holds its count until it
 * gives the variant back. Graphics do not notice later changes to the masks by themselves;
 * SetStencil makes them look again.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Rendering/StencilMaterial.h"
#include "Engine/Scene/Resources.h"
#include "GraphicsFixture.h"
#include "UIFramework/Element/Mask.h"
#include "UIFramework/Element/MaskableObject.h"
#include "UIFramework/Element/RectMask.h"
#include "UIFramework/Element/RectMaskUtilities.h"

namespace UiTests {
namespace {

using Engine::StencilMaterial;

class MaskTest : public GraphicsFixture {
protected:
    static UI::RectMask* MakeRectMask(const std::string& name, Engine::SceneObject* parent = nullptr,
                                      glm::vec2 size = {200, 100}, glm::vec2 pivot = {0.5f, 0.5f}) {
        return MakeNode(name, parent, size, pivot)->AddComponent<UI::RectMask>();
    }
    // Tests compare this pointer with a renderer's material, so they rely on repeated loads of the
    // path returning the same object.
    static std::shared_ptr<Engine::Material> Default() {
        return Engine::Resources::Load<Engine::Material>("Materials/ImageDefault");
    }

    // Expected values in the tests follow this field order. A reference has one bit for each mask,
    // 2^depth - 1: 1 for one mask, 3 for two.
    struct Stencil {
        int ref, readMask, writeMask, op, comp, colorMask;
        bool operator==(const Stencil&) const = default;
    };
    static Stencil StencilOf(const Engine::Material& m) {
        return {m.GetInt("_Stencil"), m.GetInt("_StencilReadMask"), m.GetInt("_StencilWriteMask"),
                m.GetInt("_StencilOp"), m.GetInt("_StencilComp"), m.GetInt("_ColorMask")};
    }
};


// Inner has Off, Middle and Outer above it, and Off is disabled, which leaves 2. With Middle as
// the stop node the walk counts it and ends, so Outer is left out. A node that is its own stop
// node gives 0.
TEST_F(MaskTest, DepthCountsTheEnabledMasksAboveUpToTheStopNode) {
    auto* outer = MakeRectMask("Outer");
    auto* middle = MakeRectMask("Middle", outer->GetSceneObject());
    auto* off = MakeRectMask("Off", middle->GetSceneObject());
    off->SetEnabled(false);
    auto* inner = MakeRectMask("Inner", off->GetSceneObject());
    Engine::Transform* node = inner->GetTransform();
    EXPECT_EQ(UI::RectMaskUtilities::GetStencilDepth(node, nullptr), 2);  // not its own, not the disabled one
    EXPECT_EQ(UI::RectMaskUtilities::GetStencilDepth(node, middle->GetTransform()), 1);  // the stop node's counts
    EXPECT_EQ(UI::RectMaskUtilities::GetStencilDepth(node, node), 0);
    EXPECT_EQ(UI::RectMaskUtilities::FindRootRectScaler(node), nullptr);
}

// Graphics leave the stencil as it is, so their write mask is 0, and their read mask equals the
// reference. At the same depth, outside and inside differ only in the compare value, 6 against 3.
TEST_F(MaskTest, GraphicsCompareWithTheReferenceOfTheirDepth) {
    auto* outer = MakeRectMask("Outer");
    auto* inner = MakeRectMask("Inner", outer->GetSceneObject());
    struct Case {
        const char* what;
        Engine::SceneObject* parent;
        UI::MaskableType type;
        Stencil expected;
    };
    const Case cases[] = {
        {"outside one mask", outer->GetSceneObject(), UI::MaskableType::VisibleOnlyOutsideMask, {1, 1, 0, 0, 6, 15}},
        {"outside two masks", inner->GetSceneObject(), UI::MaskableType::VisibleOnlyOutsideMask, {3, 3, 0, 0, 6, 15}},
        {"inside two masks", inner->GetSceneObject(), UI::MaskableType::VisibleOnlyInsideMask, {3, 3, 0, 0, 3, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* image = MakeImage(c.what, c.parent);
        image->SetMaskableType(c.type);
        ASSERT_NE(image->MaskMaterial(), nullptr);
        EXPECT_EQ(image->MeshRenderer()->SharedMaterial(), image->MaskMaterial());
        EXPECT_TRUE(StencilOf(*image->MaskMaterial()) == c.expected);
    }

    // No enabled mask above: no variant, the default material.
    auto* free = MakeImage("Free");
    free->SetMaskableType(UI::MaskableType::VisibleOnlyInsideMask);
    EXPECT_EQ(free->StencilValue(), 0);
    EXPECT_EQ(free->MaskMaterial(), nullptr);
    EXPECT_EQ(free->MeshRenderer()->SharedMaterial(), Default());
}

// A mask reads the bits of the masks above it and writes those plus its own. Nested has one mask
// above: read mask 1, reference and write mask 3. UnderOff has only a disabled one above, so it
// gets the same values as Top.
TEST_F(MaskTest, RectMasksWriteTheReferenceOfTheirOwnDepth) {
    auto* top = MakeRectMask("Top");
    auto* nested = MakeRectMask("Nested", top->GetSceneObject());
    auto* off = MakeRectMask("Off");
    off->SetEnabled(false);
    auto* underOff = MakeRectMask("UnderOff", off->GetSceneObject());
    EXPECT_TRUE(StencilOf(*top->MaskMaterial()) == (Stencil{1, 0, 1, 2, 8, 0}));
    EXPECT_TRUE(StencilOf(*nested->MaskMaterial()) == (Stencil{3, 1, 3, 2, 8, 0}));
    EXPECT_TRUE(StencilOf(*underOff->MaskMaterial()) == (Stencil{1, 0, 1, 2, 8, 0}));
    EXPECT_EQ(top->MeshRenderer()->SharedMaterial(), top->MaskMaterial());
    EXPECT_EQ(top->MaskMaterial()->ShaderName(),
              Engine::Resources::Load<Engine::Material>("Materials/StencilMaskCutoff")->ShaderName());

    // The colour mask is 0 until the mask's own sprite is to be seen. The material is fetched
    // again below because a changed setting can mean another variant.
    top->SetShowSpriteGraphic(true);
    EXPECT_EQ(top->MaskMaterial()->GetInt("_ColorMask"), 15);
}

TEST_F(MaskTest, SoftnessAndTextureGoIntoTheMasksMaterial) {
    auto atlas = MakeAtlas();
    auto* mask = MakeRectMask("Mask");
    EXPECT_FLOAT_EQ(mask->MaskMaterial()->GetFloat("_Softness"), 0.01f);
    EXPECT_EQ(mask->MaskMaterial()->GetTexture("_MainTex"), Engine::Texture::WhiteTexture());
    mask->SetSoftness(0.5f);
    EXPECT_FLOAT_EQ(mask->MaskMaterial()->GetFloat("_Softness"), 0.01f);  // no sprite: always 0.01
    // The stored softness has an effect only together with a sprite: the 0.5 above left the
    // material at 0.01, while this 0.1 arrives as 1.0 once the sprite is set.
    mask->SetSoftness(0.1f);
    mask->SetSprite(atlas->GetSprite("Framed"));
    EXPECT_FLOAT_EQ(mask->MaskMaterial()->GetFloat("_Softness"), 1.0f);
    EXPECT_EQ(mask->MaskMaterial()->GetTexture("_MainTex"), atlas->Texture());
}

// With pivot {0, 1} the rect extends right and down from the origin: x from 0 to 200, y from -100
// to 0. The corners run bottom left, bottom right, top left, top right, and both triangles wind
// the same way. A Mask puts its depth into z as a negative number, while its bounds stay at z 0.
TEST_F(MaskTest, MaskQuadsCoverTheRectAtTheirDepth) {
    auto* depth = MakeNode("Depth", nullptr, {200, 100}, {0, 1})->AddComponent<UI::Mask>();
    auto* rect = MakeRectMask("Rect", nullptr, {200, 100}, {0, 1});
    const auto& depthMesh = *depth->MeshFilter()->SharedMesh();
    EXPECT_EQ(depthMesh.Vertices(),
              (std::vector<glm::vec3>{{0, -100, -1}, {200, -100, -1}, {0, 0, -1}, {200, 0, -1}}));
    EXPECT_EQ(depthMesh.Triangles(), (std::vector<std::uint16_t>{0, 3, 1, 2, 3, 0}));
    EXPECT_EQ(depthMesh.UV(0)[1], glm::vec2(1, 0));
    EXPECT_EQ(depthMesh.Bounds(), Engine::Bounds({100, -50, 0}, {200, 100, 0}));
    EXPECT_EQ(depth->MeshRenderer()->SharedMaterial(), Engine::Resources::Load<Engine::Material>("Materials/DepthMask"));
    EXPECT_EQ(rect->MeshFilter()->SharedMesh()->Vertices()[3], glm::vec3(200, 0, 0));

    // depthMesh was taken before this call, so the check below needs the same mesh to be refilled,
    // not replaced.
    depth->SetDepth(3);
    EXPECT_EQ(depthMesh.Vertices()[0].z, -3);

    // A new size refills the quad and keeps the stencil variant.
    auto variant = rect->MaskMaterial();
    rect->RectNode()->SetSizeDelta({50, 20});
    EXPECT_EQ(rect->MeshFilter()->SharedMesh()->Vertices()[3], glm::vec3(50, 0, 0));
    EXPECT_EQ(rect->MaskMaterial(), variant);

    // A destroyed mask leaves no mesh behind.
    std::weak_ptr<Engine::Mesh> mesh = rect->MeshFilter()->SharedMesh();
    Engine::Object::DestroyImmediate(rect);
    EXPECT_TRUE(mesh.expired());
}

TEST_F(MaskTest, GraphicsWithTheSameSettingsShareOneCountedVariant) {
    auto* mask = MakeRectMask("Mask");
    auto* a = MakeImage("A", mask->GetSceneObject());
    auto* b = MakeImage("B", mask->GetSceneObject());
    a->SetMaskableType(UI::MaskableType::VisibleOnlyInsideMask);
    b->SetMaskableType(UI::MaskableType::VisibleOnlyInsideMask);
    auto variant = a->MaskMaterial();
    EXPECT_EQ(b->MaskMaterial(), variant);
    // This counts the users that took the variant, not shared pointers; the local variant pointer
    // does not add to it, which is why the count can reach 0 further down while the material still
    // exists.
    EXPECT_EQ(StencilMaterial::UseCount(variant.get()), 2);
    b->SetColor({1, 2, 3, 4});  // a rebuild updates the stencil and keeps the variant
    EXPECT_EQ(b->MaskMaterial(), variant);
    EXPECT_EQ(StencilMaterial::UseCount(variant.get()), 2);

    b->SetEnabled(false);
    EXPECT_EQ(StencilMaterial::UseCount(variant.get()), 1);
    EXPECT_EQ(b->MeshRenderer()->SharedMaterial(), Default());
    EXPECT_EQ(a->MeshRenderer()->SharedMaterial(), variant);

    // Back to always visible: the default material at once, the variant given back.
    a->SetMaskableType(UI::MaskableType::AlwaysVisible);
    EXPECT_EQ(a->MeshRenderer()->SharedMaterial(), Default());
    EXPECT_EQ(StencilMaterial::UseCount(variant.get()), 0);
}

TEST_F(MaskTest, ANewDepthTakesItsVariantBeforeTheOldOneIsGivenBack) {
    auto* outer = MakeRectMask("Outer");
    auto* inner = MakeRectMask("Inner", outer->GetSceneObject());
    inner->SetEnabled(false);
    auto* image = MakeImage("Image", inner->GetSceneObject());
    image->SetMaskableType(UI::MaskableType::VisibleOnlyOutsideMask);
    auto depthOne = image->MaskMaterial();
    std::weak_ptr<Engine::Material> watch = depthOne;
    // Nothing has changed, so this takes the variant it already has. Giving it back first would
    // let the count touch 0, where the variant is dropped.
    image->SetStencil();
    EXPECT_EQ(image->MaskMaterial(), depthOne);  // the same variant, never dropped in between
    EXPECT_EQ(StencilMaterial::UseCount(depthOne.get()), 1);

    inner->SetEnabled(true);  // masks do not tell the graphics below
    EXPECT_EQ(image->StencilValue(), 1);
    // Now both masks count: depth 2, reference 3, and the variant for depth 1 loses its last user.
    image->SetStencil();
    EXPECT_EQ(image->StencilValue(), 2);
    EXPECT_EQ(image->MaskMaterial()->GetInt("_Stencil"), 3);
    EXPECT_EQ(StencilMaterial::UseCount(depthOne.get()), 0);
    // The last strong pointer goes here, so the expiry shows that no other owner is left once the
    // count is 0.
    depthOne.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(MaskTest, ADestroyedRectMaskGivesItsVariantBackAtOnceADisabledOneKeepsIt) {
    auto* kept = MakeRectMask("Kept");
    auto keptVariant = kept->MaskMaterial();
    kept->SetEnabled(false);
    EXPECT_EQ(StencilMaterial::UseCount(keptVariant.get()), 1);

    // Size is not part of the stencil settings, so this smaller mask shares the variant of Kept.
    // Kept still holds its count although it is disabled, which makes two.
    auto* gone = MakeRectMask("Gone", nullptr, {10, 10});
    auto variant = gone->MaskMaterial();
    ASSERT_EQ(variant, keptVariant);  // same depth and settings: shared
    EXPECT_EQ(StencilMaterial::UseCount(variant.get()), 2);
    Engine::Object::DestroyImmediate(gone->GetSceneObject());
    EXPECT_EQ(StencilMaterial::UseCount(variant.get()), 1);
    Engine::Object::DestroyImmediate(kept->GetSceneObject());
    EXPECT_EQ(StencilMaterial::UseCount(variant.get()), 0);
}

TEST_F(MaskTest, MaskableObjectsMaskTheirRendererAndRestoreTheirOwnDefault) {
    auto* mask = MakeRectMask("Mask");
    auto* o = MakeNode("Sprite", mask->GetSceneObject());
    auto* renderer = o->AddComponent<Engine::MeshRenderer>();
    // A copy has a different address from the shared default, so the last check can tell the
    // object's own material from the general one.
    auto own = std::make_shared<Engine::Material>(*Default());
    renderer->SetSharedMaterial(own);
    auto* maskable = o->AddComponent<UI::MaskableObject>();
    maskable->SetDefaultMaterial(own);
    maskable->SetMaskableType(UI::MaskableType::VisibleOnlyInsideMask);
    ASSERT_NE(maskable->MaskMaterial(), nullptr);
    EXPECT_EQ(renderer->SharedMaterial(), maskable->MaskMaterial());
    EXPECT_EQ(maskable->MaskMaterial()->GetInt("_Stencil"), 1);
    maskable->SetEnabled(false);
    EXPECT_EQ(renderer->SharedMaterial(), own);
    EXPECT_EQ(maskable->MaskMaterial(), nullptr);
}

}  // namespace
}  // namespace UiTests
