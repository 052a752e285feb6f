/*
 * Builds Text elements in a booted test host, changes them through their setters and checks the
 * results: the glyph mesh, its colours, the outline and shadow children and the inline image
 * children. A counter fed by ValueChanged tells a full rebuild from a lighter update, such as a
 * colour or anchor write, which must leave it at zero. Glyph meshes hold four vertices per
 * laid-out character, spaces and images included, so character i starts at vertex 4 * i. Children
 * that a text drops are counted after a frame has run.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "TextFixture.h"
#include "UIFramework/Text/Effects/TextEffectObject.h"
#include "UIFramework/Text/Emoji/EmojiTexture.h"
#include "UIFramework/Text/Text.h"
#include "UIFramework/Text/TextQuadObject.h"
#include "UIFramework/UIFrameworkTypes.h"
#include "support/TypeRegistration.h"

namespace UiTests {
namespace {

using Engine::Color32;

// Text elements on the fixture's style data, with the text materials as content.
class TextElementTest : public TextTest {
protected:
    // The base constructor has already booted the host, so these materials are written after the
    // boot but before a test creates its first Text.
    TextElementTest() {
        TestSupport::RegisterTypes(&UI::RegisterTypes);
        content.WriteResource("Materials/TextDefault", R"({ "name": "TextDefault", "shader": "Brannock/UI/Text",
            "properties": { "_MainTex": null, "_Stencil": 0, "_StencilOp": 0, "_StencilComp": 8,
                            "_StencilReadMask": 255, "_StencilWriteMask": 255, "_ColorMask": 15 } })");
        content.WriteResource("Materials/TextImage",
                              R"({ "name": "TextImage", "shader": "Brannock/Unlit", "properties": { "_MainTex": null } })");
    }

    // A rich text in a 10 × 4 rect; counts its ValueChanged.
    UI::Text* MakeText(const std::string& source, glm::vec2 rect = {10, 4}) {
        auto* o = Engine::SceneObject::Create("Label");
        o->AddComponent<Engine::RectTransform>()->SetSizeDelta(rect);
        auto* text = o->AddComponent<UI::Text>();
        text->SetRichText(true);
        text->SetValue(source);
        text->SetFont(font);
        // Subscribing comes last, so the builds caused by the set-up above are not counted. The
        // callback writes to this fixture, and the counter is shared by the texts a test makes.
        changes.emplace_back(text->ValueChanged.Subscribe([this](const std::string& v) {
            ++changed;
            lastValue = v;
        }));
        return text;
    }
    // Returns a reference to the live mesh, which a rebuild refills. A test that compares before
    // and after must copy the vertices or colours first.
    static const Engine::Mesh& MeshOf(const UI::Text& text) {
        return *text.GetComponent<Engine::MeshFilter>()->SharedMesh();
    }
    // Lists direct children in sibling order. Names may repeat: an outline adds eight children
    // with the same name.
    static std::vector<std::string> ChildNames(const UI::Text& text) {
        std::vector<std::string> names;
        const Engine::Transform* t = text.GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) names.push_back(t->GetChild(i)->GetSceneObject()->Name());
        return names;
    }

    int changed = 0;
    std::string lastValue;
    // Declared last, so the subscriptions are destroyed before the counter and string their
    // callbacks write to.
    std::vector<Engine::ScopedSubscription> changes;
};

TEST_F(TextElementTest, ASpaceTakesFourZeroVerticesAndNoTrianglesAndARepeatedValueDoesNothing) {
    UI::Text* text = MakeText("a b");
    const Engine::Mesh& mesh = MeshOf(*text);
    // Three characters take 3 * 4 = 12 vertices. The two visible glyphs take 2 * 6 = 12 indices,
    // and the space adds none.
    ASSERT_EQ(mesh.VertexCount(), 12);
    EXPECT_EQ(mesh.Triangles().size(), 12u);
    for (int k = 4; k < 8; ++k) EXPECT_EQ(mesh.Vertices()[k], glm::vec3(0)) << k;
    EXPECT_NE(mesh.Vertices()[0], glm::vec3(0));
    // Vertices 4 to 7 belong to the space, so no triangle may refer to them.
    for (auto index : mesh.Triangles()) EXPECT_TRUE(index < 4 || index >= 8) << index;
    EXPECT_EQ(text->Block().GetTexture(UI::Text::MainTexProperty), font->Texture());
    EXPECT_EQ(text->MeshRenderer()->SharedMaterial()->Name(), "TextDefault");

    // A copy, because mesh refers to the live object and would otherwise be compared with itself.
    const std::vector<glm::vec3> before = mesh.Vertices();
    text->SetValue("a b");
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(mesh.Vertices(), before);
    text->SetValue("a bc");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(lastValue, "a bc");
    EXPECT_EQ(mesh.VertexCount(), 16);
}

// Runs each setter on a fresh text and expects exactly one ValueChanged, carrying the unchanged
// source string. The event therefore reports a rebuild here, not just a new value.
TEST_F(TextElementTest, EverySettingThatChangesTheTextRebuildsItAtOnce) {
    struct Case {
        const char* name;
        std::function<void(UI::Text&)> write;
        // True where the setting must shift the vertices of this sample. False leaves the vertices
        // unchecked; it does not require them to stay where they were.
        bool movesGlyphs;
    };
    const std::vector<Case> cases = {
        {"font", [](UI::Text& t) { t.SetFont(Engine::Font::BuiltinFallback()); }, true},
        {"font style", [](UI::Text& t) { t.SetFontStyle(Engine::FontStyle::Bold); }, true},
        {"case", [](UI::Text& t) { t.SetCase(UI::TextCase::Upper); }, true},
        {"rich text", [](UI::Text& t) { t.SetRichText(false); }, true},
        {"emoji", [](UI::Text& t) { t.SetAllowEmoji(true); }, false},
        {"line breaking", [](UI::Text& t) { t.SetLineBreaking(true); }, false},
        {"quality", [](UI::Text& t) { t.SetQuality(32); }, false},
        {"font scale", [](UI::Text& t) { t.SetFontScale(0.5f); }, true},
        {"line spacing", [](UI::Text& t) { t.SetLineSpacing(2); }, true},
        {"character spacing", [](UI::Text& t) { t.SetCharacterSpacing(8); }, true},
        {"emoji box", [](UI::Text& t) { t.SetEmojisData({{2, 2}, {0, 0, 0}}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tag and the second line give the rich text and line spacing cases something to
        // change: without rich text the tag is shown as plain characters, and line spacing needs
        // two lines.
        UI::Text* text = MakeText("ab<br>cd");
        // Texts of earlier cases stay in the scene and share the counter, so each case starts it
        // again from zero.
        changed = 0;
        const std::vector<glm::vec3> before = MeshOf(*text).Vertices();
        c.write(*text);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(lastValue, "ab<br>cd");
        if (c.movesGlyphs) {
            EXPECT_NE(MeshOf(*text).Vertices(), before);
        }
        // Writing the same again is no change (the emoji box has no equality test).
        if (std::string(c.name) != "emoji box") {
            c.write(*text);
            EXPECT_EQ(changed, 1);
        }
    }
}

TEST_F(TextElementTest, ScaleAndSpacingAreClampedAndNearlyEqualWritesAreIgnored) {
    UI::Text* text = MakeText("ab");
    // Zero is raised to the smallest scale, 0.0001, while a negative line spacing below is raised
    // to exactly 0.
    text->SetFontScale(0);
    EXPECT_FLOAT_EQ(text->FontScale(), 0.0001f);
    text->SetLineSpacing(-1);
    EXPECT_FLOAT_EQ(text->LineSpacing(), 0.0f);
    changed = 0;
    // Going from 0.0001 to 1 is the one change counted. The two writes after it leave the scale at
    // 1 and the character spacing at its present 0.
    text->SetFontScale(1);
    text->SetFontScale(1 + 1e-8f);
    text->SetCharacterSpacing(0);
    EXPECT_EQ(changed, 1);
}

TEST_F(TextElementTest, WithoutAFontNothingIsBuiltAndTheLastMeshStays) {
    UI::Text* text = MakeText("ab");
    const std::vector<glm::vec3> before = MeshOf(*text).Vertices();
    ASSERT_EQ(before.size(), 8u);
    // Removing the font neither clears the mesh nor raises the event, and the new value set next
    // is not built either. The 8 vertices of "ab" stay, where "abc" would need 12.
    text->SetFont(nullptr);
    text->SetValue("abc");
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(MeshOf(*text).Vertices(), before);
}

TEST_F(TextElementTest, TheValueIsCleanedByARebuildAndAnEmptyTextHidesItsRenderers) {
    UI::Text* text = MakeText("a\tb\r\n");
    // The cleaned string replaces the stored value: the tab becomes four spaces and the carriage
    // return is dropped, while the line feed is kept.
    EXPECT_EQ(text->Value(), "a    b\n");
    text->SetValue("");
    EXPECT_EQ(MeshOf(*text).VertexCount(), 0);
    EXPECT_FALSE(text->MeshRenderer()->Enabled());
    // Enabling the element again must not switch on the renderer of an empty text. The renderer
    // returns once there is something to draw.
    text->SetEnabled(false);
    text->SetEnabled(true);
    EXPECT_FALSE(text->MeshRenderer()->Enabled());
    text->SetValue("a");
    EXPECT_TRUE(text->MeshRenderer()->Enabled());
}

TEST_F(TextElementTest, AnAnchorChangeMovesTheBlockWithoutARebuild) {
    UI::Text* text = MakeText("ab");
    text->SetTextAnchor(Engine::TextAnchor::UpperLeft);
    const float left = MeshOf(*text).Vertices()[0].x;
    changed = 0;
    text->SetTextAnchor(Engine::TextAnchor::UpperRight);
    EXPECT_EQ(changed, 0);
    // The rect is 10 wide and the two glyphs fill less than half of it, so going from the left
    // edge to the right one moves the block by more than 5.
    EXPECT_GT(MeshOf(*text).Vertices()[0].x, left + 5);
}

TEST_F(TextElementTest, AFontAtlasRebuildGivesNewCornersAndTextureWithoutARelayout) {
    UI::Text* text = MakeText("ab");
    const auto oldTexture = font->Texture();
    const std::vector<glm::vec3> vertices = MeshOf(*text).Vertices();
    changed = 0;
    // Enough large glyphs to outgrow the atlas, which moves every glyph.
    font->RequestCharactersInTexture(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 120);
    // Guards the test's premise: if the atlas had kept its texture, the checks below would pass
    // without exercising a rebuild.
    ASSERT_NE(font->Texture(), oldTexture);
    EXPECT_EQ(text->Block().GetTexture(UI::Text::MainTexProperty), font->Texture());
    // The glyph is looked up again after the rebuild, at the text's own quality, because corners
    // fetched earlier would describe the old atlas. Vertex 0 must carry the new top-left corner.
    Engine::CharacterInfo a;
    ASSERT_TRUE(font->GetCharacterInfo(u'a', a, text->Quality()));
    EXPECT_EQ(MeshOf(*text).UV(0)[0], a.uvTopLeft);
    // Positions do not depend on where a glyph lies in the atlas, so the vertices must match the
    // copy exactly and no ValueChanged may follow.
    EXPECT_EQ(MeshOf(*text).Vertices(), vertices);
    EXPECT_EQ(changed, 0);
}

// Markup colours: the run's colour with its alpha scaled by the text's; plain characters the
// text's colour.
TEST_F(TextElementTest, MarkupColoursTakeTheTextsAlpha) {
    struct Case {
        const char* markup;
        Color32 expected;
    };
    const std::vector<Case> cases = {
        {"<c=00FF00FF>a", {0, 255, 0, 128}},  // opaque markup in a half-transparent text
        {"<c=FF000080>a", {255, 0, 0, 64}},   // 8 digits carry their own alpha: 128 × 128 / 255
        {"<c=Brand>a", {10, 20, 30, 20}},     // a named colour of the data: 40 × 128 / 255
        {"<c=00F>a", {0, 0, 255, 128}},       // 3 digits: opaque, so the text's alpha applies once
        {"<c=00FF00>a", {0, 255, 0, 128}},    // 6 digits likewise
        {"<c=green>a", {0, 255, 0, 128}},     // a built-in name likewise
        {"<c=nosuch>a", {250, 240, 230, 128}},  // an unknown name: the text's own colour
        {"a", {250, 240, 230, 128}},          // no markup: the text's own colour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        // Starts empty so that the colour is in place before the markup is parsed. The value then
        // holds one visible glyph, hence the four colours expected below.
        UI::Text* text = MakeText("");
        text->SetColor({250, 240, 230, 128});
        text->SetValue(c.markup);
        const auto& colors = MeshOf(*text).Colors32();
        ASSERT_EQ(colors.size(), 4u);
        for (const auto& v : colors) EXPECT_EQ(v, c.expected);
    }
}

TEST_F(TextElementTest, AColourWriteRecoloursWithoutTouchingTheGeometryOrTheImages) {
    // Laid out as a, b, the image and c, which start at vertices 0, 4, 8 and 12. The plain
    // characters are therefore checked at 0 and 12, and the red run at 4.
    UI::Text* text = MakeText("a<c=red>b</c><q=star>c");
    const Engine::Mesh& mesh = MeshOf(*text);
    const std::vector<glm::vec3> vertices = mesh.Vertices();
    ASSERT_EQ(text->Images().size(), 1u);
    // Kept to compare identity: a rebuild of the images could put a different object in the same
    // slot.
    UI::TextQuadObject* image = text->Images()[0].Get();
    changed = 0;
    text->SetColor({0, 0, 255, 100});
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(mesh.Vertices(), vertices);
    EXPECT_EQ(text->Images()[0].Get(), image);
    EXPECT_EQ(mesh.Colors32()[0], Color32(0, 0, 255, 100));
    EXPECT_EQ(mesh.Colors32()[12], Color32(0, 0, 255, 100));
    // The red run was parsed with the old alpha (255) and is drawn with the new one.
    EXPECT_EQ(mesh.Colors32()[4], Color32(255, 0, 0, 100));
    // The image is not coloured: white with the text's alpha.
    EXPECT_EQ(image->Mesh()->Colors32()[0], Color32(255, 255, 255, 100));
}

// Supplies a grey ramp and repeats the gradient formula, so a test can work out the expected byte
// from a glyph's position and compare it with the mesh colour.
class TextGradientTest : public TextElementTest {
protected:
    // Black at 0 to white at 1, so the gradient parameter reads off the red channel.
    static std::shared_ptr<UI::GradientData> Ramp(UI::GradientData::GradientDirection direction, bool smooth) {
        auto g = std::make_shared<UI::GradientData>();
        g->gradient = Engine::Gradient({{Engine::Color::Black(), 0}, {Engine::Color::White(), 1}}, {});
        g->direction = direction;
        g->smoothGradient = smooth;
        // Spread and scroll are both non-zero, so leaving either out of the calculation changes
        // the expected bytes.
        g->gradientSpread = 0.3f;
        g->scrollSpeed = 0.25f;
        return g;
    }
    // The parameter is the scroll offset plus the position, measured in glyph sizes and multiplied
    // by the spread.
    static std::uint8_t Expected(float u, float size, const UI::GradientData& g) {
        float p = g.scrollSpeed + u * g.gradientSpread / size;
        // Wraps into the range from 0 up to 1, for negative positions too. At u = -size, 0.25 -
        // 0.3 = -0.05, whose floor is -1, so the result is 0.95.
        p -= std::floor(p);
        return Engine::ColorConversion::ToByte(p);
    }
};

TEST_F(TextGradientTest, AGradientIsEvaluatedPerGlyphByItsDirection) {
    using Direction = UI::GradientData::GradientDirection;
    struct Case {
        const char* name;
        Direction direction;
        bool smooth;
    };
    for (const Case& c : {Case{"horizontal", Direction::Horizontal, true}, Case{"vertical smooth", Direction::Vertical, true},
                          Case{"vertical flat", Direction::Vertical, false}}) {
        SCOPED_TRACE(c.name);
        UI::Text* text = MakeText("ab<br>cd");
        text->SetColor({255, 255, 255, 128});
        const auto g = Ramp(c.direction, c.smooth);
        text->SetIsGradient(true);
        text->SetGradientData(g);
        const auto& colors = MeshOf(*text).Colors32();
        const auto& vertices = MeshOf(*text).Vertices();
        // Index 2 is the line break between "ab" and "cd". It draws no glyph, so it is left out.
        for (std::size_t i : {0u, 1u, 3u, 4u}) {
            const UI::TextInfo& r = text->Content().info[i];
            const std::size_t v = 4 * i;
            // In each quad the first two vertices are the top edge and the last two the bottom
            // edge, so two bytes describe the whole glyph.
            std::uint8_t top, bottom;
            if (c.direction == Direction::Horizontal) {
                // One value serves the whole glyph, taken at the x of its first vertex in the
                // finished mesh. The vertical cases below use the layout position instead.
                top = bottom = Expected(vertices[v].x, r.Size(), *g);
            } else {
                // A smooth vertical gradient samples the top one glyph size above the bottom. A
                // flat one samples both at the glyph's own y, which gives a single shade per
                // glyph.
                top = Expected(r.position.y + (c.smooth ? r.Size() : 0.0f), r.Size(), *g);
                bottom = Expected(r.position.y, r.Size(), *g);
            }
            EXPECT_EQ(colors[v], Color32(top, top, top, 128)) << i;
            EXPECT_EQ(colors[v + 1], colors[v]) << i;
            EXPECT_EQ(colors[v + 2], Color32(bottom, bottom, bottom, 128)) << i;
            EXPECT_EQ(colors[v + 3], colors[v + 2]) << i;
        }
        if (c.direction == Direction::Horizontal) {
            // Neighbouring glyphs start at different x, so they must differ; this rules out one
            // colour for the whole text.
            EXPECT_NE(colors[0], colors[4]);
        }
        if (c.smooth && c.direction == Direction::Vertical) {
            EXPECT_NE(colors[0], colors[2]);
        }
    }
}

TEST_F(TextGradientTest, AnAnimatedGradientScrollsEveryFrameWithoutARebuild) {
    UI::Text* text = MakeText("<c=red>ab");
    auto g = Ramp(UI::GradientData::GradientDirection::Horizontal, true);
    g->animated = true;
    // The gradient is assigned before the value is written again, so the parse of "ab" runs with
    // the animated data in place.
    text->SetGradient(g).SetIsGradient(true);
    text->SetValue("ab");  // parsing sees the animated gradient
    changed = 0;
    const std::vector<Color32> before = MeshOf(*text).Colors32();
    // Time passes but no setter is called, so any colour change comes from the per-frame update,
    // and the counter must stay at zero.
    host.RunFrames(3, 0.1f);
    EXPECT_NE(MeshOf(*text).Colors32(), before);
    EXPECT_EQ(changed, 0);
}

TEST_F(TextElementTest, OutlineAndShadowAreChildObjectsAtTheirOffsets) {
    UI::Text* text = MakeText("a b");
    text->SetOutline(true);
    text->SetShadow(true);
    text->RebuildMesh();
    // Effect offsets are given in the text's own scale; this factor turns them into local units.
    const float f = text->FactorSize();
    const float a = text->OutlineData().offset;
    ASSERT_FLOAT_EQ(a, 0.025f);
    // The eight copies run clockwise from the left. Diagonal ones divide each axis by 1.5: 0.025 /
    // 1.5 is about 0.0167 per axis, a distance of about 0.0236, close to the straight offset of
    // 0.025.
    const std::vector<glm::vec3> expected = {
        {-a, 0, 0}, {-a / 1.5f, a / 1.5f, 0}, {0, a, 0}, {a / 1.5f, a / 1.5f, 0},
        {a, 0, 0},  {a / 1.5f, -a / 1.5f, 0}, {0, -a, 0}, {-a / 1.5f, -a / 1.5f, 0},
    };
    ASSERT_EQ(text->OutlineObjects().size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
        const UI::TextEffectObject* outline = text->OutlineObjects()[k].Get();
        ASSERT_TRUE(outline);
        EXPECT_EQ(outline->Name(), "Outline");
        const glm::vec3 at = outline->GetTransform()->LocalPosition();
        // Larger z lies further back: the outline sits at 0.02 and the shadow at 0.01, so the
        // shadow is drawn between the glyphs and the outline.
        const glm::vec3 want = f * (expected[k] + glm::vec3(0, 0, 0.02f));
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(at[axis], want[axis], 1e-6f) << k << " " << axis;
        // The eight objects share one mesh and differ in their transforms alone.
        EXPECT_EQ(outline->MeshFilter()->SharedMesh(), text->OutlineMesh());
    }
    const UI::TextEffectObject* shadow = text->ShadowObject();
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->Name(), "Shadow");
    // The shadow's transform carries only its depth here; its sideways shift is in the vertices of
    // its mesh, checked below.
    EXPECT_NEAR(shadow->GetTransform()->LocalPosition().z, 0.01f * f, 1e-7f);
    std::vector<std::string> names = ChildNames(*text);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Outline"), 8);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Shadow"), 1);

    // The space has no copy; the glyphs' copies are shifted by the shadow offset.
    const auto& glyphs = MeshOf(*text).Vertices();
    const auto& copies = text->ShadowMesh()->Vertices();
    ASSERT_EQ(copies.size(), 8u);
    EXPECT_NEAR(copies[0].x, glyphs[0].x + 0.04f * f, 1e-6f);
    // The copies skip the space, so b starts at vertex 4 here but at vertex 8 in the glyph mesh.
    EXPECT_NEAR(copies[4].y, glyphs[8].y - 0.04f * f, 1e-6f);
    EXPECT_EQ(text->ShadowMesh()->Colors32()[0], Color32(0, 0, 0, 255));
    // The outline mesh holds the glyph positions unshifted, because its objects' transforms carry
    // the offsets.
    EXPECT_EQ(text->OutlineMesh()->Vertices()[4], glyphs[8]);

    // A rebuild reuses them; switching the shadow off destroys its object.
    const UI::TextEffectObject* firstOutline = text->OutlineObjects()[0].Get();
    text->SetShadow(false);
    text->RebuildMesh();
    EXPECT_EQ(text->OutlineObjects()[0].Get(), firstOutline);
    EXPECT_FALSE(text->ShadowObject());
    // The text lets go of the shadow at once, but the children are counted after a frame, so that
    // a destruction deferred to the end of the frame is included.
    host.RunFrames(1);
    names = ChildNames(*text);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Shadow"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Outline"), 8);
}

TEST_F(TextElementTest, APresetOutlineRunIsTheOnlyOutlinedPartAndSetsTheTextsOutlineSettings) {
    UI::Text* text = MakeText("a<p=Big>b</p>c");
    // Three glyphs are drawn but just b is outlined, so the effect mesh has 4 vertices. They match
    // the glyph mesh from vertex 4 on.
    ASSERT_EQ(text->OutlineMesh()->VertexCount(), 4);
    EXPECT_EQ(text->OutlineMesh()->Vertices()[0], MeshOf(*text).Vertices()[4]);
    // The preset's 0.05 becomes the setting of the text itself, not just of the run.
    EXPECT_FLOAT_EQ(text->OutlineData().offset, 0.05f);
    // The preset's shadow also draws only its run, at the preset's offset.
    ASSERT_EQ(text->ShadowMesh()->VertexCount(), 4);
    EXPECT_NEAR(text->ShadowMesh()->Vertices()[0].x, MeshOf(*text).Vertices()[4].x + 0.1f * text->FactorSize(), 1e-6f);
}

TEST_F(TextElementTest, EffectAlphaFollowsTheTextOnAColourWrite) {
    UI::Text* text = MakeText("ab");
    text->SetColor({255, 255, 255, 128});
    text->SetShadow(true);
    text->RebuildMesh();
    for (const auto& c : text->ShadowMesh()->Colors32()) EXPECT_EQ(c, Color32(0, 0, 0, 128));
    // No RebuildMesh call follows, so the colour write itself must carry the new alpha into the
    // shadow mesh.
    text->SetColor({255, 255, 255, 64});
    for (const auto& c : text->ShadowMesh()->Colors32()) EXPECT_EQ(c.a, 64);
}

TEST_F(TextElementTest, AnInlineImageIsOneChildThatShowsItsSprite) {
    UI::Text* text = MakeText("a<q=star>b");
    ASSERT_EQ(text->Images().size(), 1u);
    UI::TextQuadObject* image = text->Images()[0].Get();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Name(), "star");
    EXPECT_EQ(image->GetTransform()->Parent(), text->GetTransform());
    const auto sprite = UI::TextData::Instance().FindQuad("star")->sprite;
    ASSERT_TRUE(sprite && sprite->Texture());
    const auto& material = image->MeshRenderer()->SharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->ShaderName(), "Brannock/Unlit");
    EXPECT_EQ(material->GetTexture("_MainTex"), sprite->Texture());
    EXPECT_EQ(image->MeshFilter()->SharedMesh(), image->Mesh());
    EXPECT_EQ(image->Mesh()->VertexCount(), 4);
    EXPECT_EQ(image->Mesh()->UV(0), sprite->UV());
    // The image's place in the glyph mesh is four zero vertices.
    for (int k = 4; k < 8; ++k) EXPECT_EQ(MeshOf(*text).Vertices()[k], glm::vec3(0));

    // Rebuilds keep the object; taking the image out of the text destroys it.
    text->SetValue("ab<q=star>");
    // The image moved from the second place to the third, yet the same object is reused.
    EXPECT_EQ(text->Images()[0].Get(), image);
    text->SetValue("ab");
    EXPECT_TRUE(text->Images().empty());
    host.RunFrames(1);
    EXPECT_EQ(text->GetTransform()->ChildCount(), 0);
}

TEST_F(TextElementTest, AnImageIsCentredInItsBoxAtItsSpritesAspect) {
    auto wide = std::make_shared<UI::QuadData>();
    wide->name = "wide";
    wide->sprite = Engine::SpriteAtlasManager::GetSprite("Icons/Wide");
    ASSERT_TRUE(wide->sprite);
    // Must be registered before the text is built, since the style data written by the fixture has
    // no image of this name.
    UI::TextData::AddRuntimeQuad("wide", wide);
    UI::Text* text = MakeText("<q=wide>");
    ASSERT_EQ(text->Images().size(), 1u);
    const UI::TextQuadObject& image = *text->Images()[0].Get();
    const UI::TextInfo& r = text->Content().info[0];
    const float s = r.Size();
    // The bounds start inverted, so the first vertex replaces both. Adding the child's local
    // position puts the vertices in the text's space.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : image.Mesh()->Vertices()) {
        const glm::vec3 p = v + image.GetTransform()->LocalPosition();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A 2:1 sprite in a square box: the box's width, half its height, centred vertically; placed
    // by the block's offset, 0.1 in front of the glyphs.
    const glm::vec3 origin = text->BlockOffset() + r.position;
    EXPECT_NEAR(lo.x, origin.x, 1e-5f);
    EXPECT_NEAR(hi.x, origin.x + s, 1e-5f);
    // The image is s wide and s / 2 high, which leaves s / 2 of the box's height. Half of that
    // goes below and half above, so it spans 0.25 * s to 0.75 * s.
    EXPECT_NEAR(lo.y, origin.y + 0.25f * s, 1e-5f);
    EXPECT_NEAR(hi.y, origin.y + 0.75f * s, 1e-5f);
    EXPECT_NEAR(lo.z, origin.z - 0.1f, 1e-6f);
}

TEST_F(TextElementTest, ImagesOfOneTextureShareAMaterialUntilAnyTextIsDestroyed) {
    UI::Text* first = MakeText("<q=star>a<q=star>");
    ASSERT_EQ(first->Images().size(), 2u);
    const auto material = first->Images()[0]->MeshRenderer()->SharedMaterial();
    EXPECT_EQ(first->Images()[1]->MeshRenderer()->SharedMaterial(), material);
    EXPECT_EQ(UI::TextQuadObject::MaterialCount(), 1u);
    UI::Text* other = MakeText("x");
    // This text has no images, yet destroying it empties the shared material store. An image made
    // afterwards gets a new material, even for the same texture.
    Engine::Object::Destroy(other->GetSceneObject());
    host.RunFrames(1);
    EXPECT_EQ(UI::TextQuadObject::MaterialCount(), 0u);
    UI::Text* second = MakeText("<q=star>");
    EXPECT_NE(second->Images()[0]->MeshRenderer()->SharedMaterial(), material);
}

TEST_F(TextElementTest, AnImageColourWithinTheThresholdChangesNothing) {
    UI::Text* text = MakeText("<q=star>");
    UI::TextQuadObject& image = *text->Images()[0].Get();
    image.SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(image.Mesh()->Colors32()[0].a, 128);
    // The step of 1e-6 is about 17 float steps at 0.5, more than the four that EXPECT_FLOAT_EQ
    // forgives, so a stored write would be noticed.
    image.SetColor({1, 1, 1, 0.5f + 1e-6f});
    EXPECT_FLOAT_EQ(image.Color().a, 0.5f);
}

TEST_F(TextElementTest, AnEmojiBecomesOneInlineImageOfItsTexture) {
    UI::Text* text = MakeText("a\U0001F600b");
    text->SetQuality(300);
    text->SetAllowEmoji(true);
    // The emoji takes two UTF-16 units in the source and is replaced by one placeholder character,
    // which holds the image's place at index 1.
    EXPECT_EQ(Engine::Unicode::Utf16ToUtf8(text->Content().hyphenedText), "a`b");
    EXPECT_EQ(text->CountEmojis(), 1);
    ASSERT_EQ(text->Images().size(), 1u);
    const UI::TextQuadObject& image = *text->Images()[0].Get();
    const auto& emoji = text->Content().info[1].quadData->emojiTexture;
    ASSERT_TRUE(emoji);
    // A quality of 300 still gives a texture 256 wide.
    EXPECT_EQ(emoji->Width(), 256);
    EXPECT_EQ(image.MeshRenderer()->SharedMaterial()->GetTexture("_MainTex"), emoji->Texture());
    EXPECT_EQ(image.Mesh()->VertexCount(), 4);
    // The letters a and b take 6 indices each; the placeholder adds none, because the image is
    // drawn by its own child.
    EXPECT_EQ(MeshOf(*text).Triangles().size(), 12u);

    text->SetAllowEmoji(false);
    EXPECT_TRUE(text->Images().empty());
    // With emoji disallowed the character is removed, leaving no placeholder behind.
    EXPECT_EQ(Engine::Unicode::Utf16ToUtf8(text->Content().hyphenedText), "ab");
}

}  // namespace
}  // namespace UiTests
