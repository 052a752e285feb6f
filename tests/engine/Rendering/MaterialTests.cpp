/*
 * Checks materials, the shared stencil variants made from them and the way renderers hold them. A
 * variant is cached by its base material and stencil settings, and each Add raises a use count
 * that one Remove lowers again; at zero the cache lets it go. A renderer shows a shared material
 * until its own is asked for, which puts a private copy in its place. Built-in materials come from
 * resources by path, and templates refer to them by the same path.
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/StencilMaterial.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

using namespace Engine;

namespace {

class MaterialTest : public TestSupport::EngineTest {
protected:
    // The template test creates renderers by type name, so the types have to be registered first.
    MaterialTest() {
        TestSupport::RegisterTypes();
        host.BootEmpty();
    }

    // Each call makes a new object, and variants belong to the object: two bases with the same
    // settings still have separate variants.
    static std::shared_ptr<Material> Base(const char* name = "Base") {
        return std::make_shared<Material>(name, "Test/Unlit");
    }
    // Asks for a variant that draws only where the stencil bits in id are set. The id serves as
    // reference value and read mask, and the write mask of 0 leaves the stencil as it is.
    static std::shared_ptr<Material> Inside(const std::shared_ptr<Material>& base, int id) {
        return StencilMaterial::Add(base, id, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All, id, 0);
    }
};

TEST_F(MaterialTest, BuiltInMaterialsLoadOnceWithTheirStencilProperties) {
    for (const char* path : {"Materials/ImageDefault", "Materials/StencilMaskCutoff", "Materials/DepthMask"}) {
        SCOPED_TRACE(path);
        auto material = Resources::Load<Material>(path);
        ASSERT_NE(material, nullptr);
        // A second load gives the same object, so users of a path share one material.
        EXPECT_EQ(Resources::Load<Material>(path), material);
        EXPECT_FALSE(material->ShaderName().empty());
    }
    auto image = Resources::Load<Material>("Materials/ImageDefault");
    EXPECT_TRUE(image->HasProperty("_StencilReadMask"));
    EXPECT_EQ(image->GetInt("_StencilComp"), 8);
    EXPECT_EQ(image->GetColor("_Color"), Color::White());
    // The property exists although no texture is set, which only HasProperty can tell from a
    // missing one.
    EXPECT_TRUE(image->HasProperty("_MainTex"));
    EXPECT_EQ(image->GetTexture("_MainTex"), nullptr);
    EXPECT_FLOAT_EQ(Resources::Load<Material>("Materials/StencilMaskCutoff")->GetFloat("_Softness"), 0.01f);
}

TEST_F(MaterialTest, NumbersReadAcrossIntegerAndFloatAndMissingOnesAnswerZero) {
    Material m("M", "S");
    m.SetFloat("_Cut", 2.75f);
    m.SetInt("_Ref", 3);
    // Reading a float as an integer drops the fraction, so 2.75 gives 2 and not 3.
    EXPECT_EQ(m.GetInt("_Cut"), 2);
    EXPECT_FLOAT_EQ(m.GetFloat("_Ref"), 3.0f);
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
    // Converting NaN to an integer is undefined in C++, so it has to be caught and answered with
    // 0.
    m.SetFloat("_Cut", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(m.GetInt("_Cut"), 0);
}

TEST_F(MaterialTest, SameBaseAndSettingsShareOneCountedVariant) {
    auto base = Base();
    auto a = Inside(base, 1);
    auto b = Inside(base, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, base);
    // Two requests, one object: each of them counts and needs its own Remove.
    EXPECT_EQ(StencilMaterial::UseCount(a.get()), 2);
    EXPECT_EQ(a->GetInt("_Stencil"), 1);
    EXPECT_EQ(a->GetInt("_StencilComp"), 3);
    EXPECT_EQ(a->GetInt("_StencilReadMask"), 1);
    EXPECT_EQ(a->GetInt("_StencilWriteMask"), 0);
    EXPECT_EQ(a->GetInt("_ColorMask"), 15);
    // The stencil settings are written to the copy only, so other users of the base see no change.
    EXPECT_FALSE(base->HasProperty("_Stencil"));

    // Another setting or another base is another variant.
    auto deeper = Inside(base, 3);
    auto other = Inside(Base("Other"), 1);
    EXPECT_NE(deeper, a);
    EXPECT_NE(other, a);

    // The first Remove leaves one user and the variant stays cached; the second brings the count
    // to 0.
    StencilMaterial::Remove(b);
    EXPECT_EQ(StencilMaterial::UseCount(a.get()), 1);
    StencilMaterial::Remove(a);
    EXPECT_EQ(StencilMaterial::UseCount(a.get()), 0);
    // Gone from the cache: the next request makes a fresh copy.
    auto again = Inside(base, 1);
    // The old variant is still held by a, so its address cannot be reused and the comparison is
    // reliable.
    EXPECT_NE(again, a);
}

TEST_F(MaterialTest, AVariantOfferedAsBaseStandsForItsOriginal) {
    auto base = Base();
    auto held = Inside(base, 1);
    // A weak pointer sees whether the variant lives without keeping it alive.
    std::weak_ptr<Material> watch = held;
    // Re-asking with the variant the renderer shows, then letting the old go: the same variant stays.
    auto next = Inside(held, 1);
    // The new request came first and raised the count to 2, so this brings it to 1. In the other
    // order it would touch 0 and the variant would be dropped.
    StencilMaterial::Remove(held);
    EXPECT_EQ(next, held);
    EXPECT_EQ(StencilMaterial::UseCount(next.get()), 1);
    // Other settings from the variant are those settings on the original.
    auto deeper = Inside(next, 3);
    // The request inside this check is counted as well, hence the 2 below.
    EXPECT_EQ(deeper, Inside(base, 3));
    EXPECT_EQ(StencilMaterial::UseCount(deeper.get()), 2);
    // With the local owners gone, only the cache holds the variant. The pointer from lock() lasts
    // until the end of its statement, and then the material is freed.
    held.reset();
    next.reset();
    StencilMaterial::Remove(watch.lock());
    EXPECT_TRUE(watch.expired());
}

TEST_F(MaterialTest, NoBaseGivesNothingAndForeignMaterialsAreIgnoredOnRemove) {
    EXPECT_EQ(Inside(nullptr, 1), nullptr);
    auto base = Base();
    auto variant = Inside(base, 1);
    // The base was never handed out by Add, so removing it, or null, leaves the variant's count
    // alone.
    StencilMaterial::Remove(base);
    StencilMaterial::Remove(nullptr);
    EXPECT_EQ(StencilMaterial::UseCount(variant.get()), 1);
    EXPECT_EQ(StencilMaterial::UseCount(base.get()), 0);
}

TEST_F(MaterialTest, RendererMaterialIsItsOwnCopyMadeOnceAndSharedMaterialIsUntouched) {
    auto* renderer = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
    // Without a shared material there is nothing to copy, so the answer is null and no empty
    // material is made.
    EXPECT_EQ(renderer->Material(), nullptr);
    auto shared = Base("Shared");
    renderer->SetSharedMaterial(shared);
    // The first call makes the copy and stores it in the renderer, which is why SharedMaterial
    // gives the copy from then on.
    auto own = renderer->Material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Shared (Instance)");
    EXPECT_EQ(renderer->Material(), own);
    EXPECT_EQ(renderer->SharedMaterial(), own);
    own->SetFloat("_Cut", 1);
    EXPECT_FALSE(shared->HasProperty("_Cut"));

    // A material given as its own is shown as it is.
    renderer->SetMaterial(shared);
    EXPECT_EQ(renderer->Material(), shared);
}

TEST_F(MaterialTest, RenderersReadTheirFieldsFromTemplates) {
    Template t(nlohmann::json::parse(R"({ "name": "Panel", "components": [
        { "type": "MeshRenderer", "fields": { "material": "Materials/ImageDefault", "sortingLayerName": "UI",
                                               "sortingOrder": 7, "enabled": false } } ] })"),
               "Panel");
    SceneObject* o = t.Instantiate();
    auto* renderer = o->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SharedMaterial(), Resources::Load<Material>("Materials/ImageDefault"));
    EXPECT_EQ(renderer->SortingLayerName(), "UI");
    EXPECT_EQ(renderer->SortingOrder(), 7);
    EXPECT_FALSE(renderer->Enabled());

    Template missing(nlohmann::json::parse(R"({ "name": "Bad", "components": [
        { "type": "MeshRenderer", "fields": { "material": "Materials/Nope" } } ] })"),
                     "Bad");
    // The log is emptied so that the message found below can only come from this template. A path
    // that leads nowhere leaves the material null and does not stop the instantiation.
    host.ClearLog();
    EXPECT_EQ(missing.Instantiate()->GetComponent<MeshRenderer>()->SharedMaterial(), nullptr);
    EXPECT_TRUE(host.HasLog("Materials/Nope"));
}

}  // namespace
