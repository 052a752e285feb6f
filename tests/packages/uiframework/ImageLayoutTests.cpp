/*
 * Checks the meshes an image builds for its sliced, sliced-filled, tiled and filled layouts, down
 * to positions, texture coordinates and vertex counts. Tests pass layout settings as stored fields
 * to Make, which instantiates a template and then hands the image its sprite; the result is read
 * back through MeshOf. The larger tests walk a table of cases, with SCOPED_TRACE naming the
 * failing row. Rects are centred on the origin, so a size of 100 runs from -50 to 50.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/Template.h"
#include "GraphicsFixture.h"

namespace UiTests {
namespace {

using Verts = std::vector<glm::vec3>;
using Uvs = std::vector<glm::vec2>;

class ImageLayoutTest : public GraphicsFixture {
protected:
    // A 100 × 100 texture: "Frame" 40 × 40 with borders of 10, "Uneven" 40 × 40 with borders
    // left 10, bottom 10, right 20, top 20, "Tile" 30 × 30, "Dot" 1 × 1, "Full" the whole texture.
    std::shared_ptr<Engine::SpriteAtlas> atlas = Engine::SpriteAtlas::FromJson(nlohmann::json::parse(R"({
        "tag": "Layout", "texture": { "name": "L", "size": [100, 100] },
        "sprites": [ { "name": "Frame", "rect": [0, 0, 40, 40], "border": [10, 10, 10, 10] },
                     { "name": "Uneven", "rect": [0, 0, 40, 40], "border": [10, 10, 20, 20] },
                     { "name": "Tile", "rect": [0, 0, 30, 30] },
                     { "name": "Dot", "rect": [0, 0, 1, 1] },
                     { "name": "Full", "rect": [0, 0, 100, 100] } ] })"));
    // One 30 × 30 sprite filling an unpacked texture that repeats.
    std::shared_ptr<Engine::SpriteAtlas> repeating = Engine::SpriteAtlas::FromJson(nlohmann::json::parse(R"({
        "tag": "Repeat", "packed": false, "texture": { "name": "R", "size": [30, 30], "wrapMode": 0 },
        "sprites": [ { "name": "Tile", "rect": [0, 0, 30, 30] } ] })"));

    // An image with the given stored fields, then the sprite written.
    UI::Image* Make(const std::string& name, nlohmann::json fields, const std::shared_ptr<Engine::Sprite>& sprite,
                    glm::vec2 size = {100, 100}) {
        nlohmann::json t = {{"name", name},
                            {"components",
                             {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {size.x, size.y}}}}},
                              {{"type", "Image"}, {"fields", std::move(fields)}}}}};
        Engine::SceneObject* o = Engine::Template(t, name).Instantiate();
        o->SetName(name);
        auto* image = o->GetComponent<UI::Image>();
        // The sprite is written last, when the layout fields are in place. An exception on the way
        // leaves through Make, which the test of an unknown fill origin relies on.
        image->SetSprite(sprite);
        return image;
    }

    // The set sorts ascending and merges only exactly equal floats, so expected coordinates are
    // listed in rising order, and two edges that differ by a rounding error would show up as an
    // extra value.
    static std::vector<float> Distinct(const Verts& verts, int axis) {
        std::set<float> values;
        for (const auto& v : verts) values.insert(v[axis]);
        return {values.begin(), values.end()};
    }
    // Returns x min, y min, x max, y max. The start values are inverted so that the first vertex
    // replaces them; the result means something only for a mesh with vertices.
    static glm::vec4 Extent(const Verts& verts) {
        glm::vec4 e(1e9f, 1e9f, -1e9f, -1e9f);
        for (const auto& v : verts) e = {std::min(e.x, v.x), std::min(e.y, v.y), std::max(e.z, v.x), std::max(e.w, v.y)};
        return e;
    }
    // ASSERT_EQ leaves only this helper: it keeps the loop from indexing past the shorter list,
    // while the calling test goes on. z is not compared.
    static void ExpectNear(const Verts& actual, const Verts& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f);
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f);
        }
    }
};

TEST_F(ImageLayoutTest, SlicedKeepsTheBordersAndStretchesTheRest) {
    struct Case {
        const char* what;
        const char* sprite;
        nlohmann::json fields;
        glm::vec2 size;
        std::vector<float> xs, ys;
        int vertices;
    };
    // Nine pieces of four vertices make 36; without the centre, eight make 32. In a rect 10 wide
    // two borders of 10 do not fit, so they meet at 0, and the middle column keeps its vertices
    // although it has no width. Flipping Uneven in y puts its top border of 20 at the bottom, so
    // the inner lines lie at -50 + 20 = -30 and 50 - 10 = 40.
    const std::vector<Case> cases = {
        {"borders of 10", "Frame", {}, {100, 100}, {-50, -40, 40, 50}, {-50, -40, 40, 50}, 36},
        {"without the centre", "Frame", {{"_fillCenter", false}}, {100, 100}, {-50, -40, 40, 50}, {-50, -40, 40, 50}, 32},
        {"borders wider than the rect meet in its middle", "Frame", {}, {10, 100}, {-5, 0, 5}, {-50, -40, 40, 50}, 36},
        {"flipped in y, the top border at the bottom", "Uneven", {{"_flipY", true}}, {100, 100}, {-50, -40, 30, 50},
         {-50, -30, 40, 50}, 36},
        {"flipped in x, the right border on the left", "Uneven", {{"_flipX", true}}, {100, 100}, {-50, -30, 40, 50},
         {-50, -40, 30, 50}, 36},
        {"a custom border on a sprite without one", "Tile", {{"_useCustomBorder", true}, {"_customBorder", {5, 5, 5, 5}}},
         {100, 100}, {-50, -45, 45, 50}, {-50, -45, 45, 50}, 36},
        {"a pixels-per-unit multiplier shrinks the borders", "Frame", {{"_pixelsPerUnitMultiplier", 2}}, {100, 100},
         {-50, -45, 45, 50}, {-50, -45, 45, 50}, 36},
        {"no border: the sprite's own mesh", "Tile", {}, {100, 100}, {-50, 50}, {-50, 50}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json fields = c.fields.is_null() ? nlohmann::json::object() : c.fields;
        fields["_type"] = 1;
        auto* image = Make(c.what, fields, atlas->GetSprite(c.sprite), c.size);
        const auto& verts = MeshOf(*image).Vertices();
        EXPECT_EQ(MeshOf(*image).VertexCount(), c.vertices);
        EXPECT_EQ(Distinct(verts, 0), c.xs);
        EXPECT_EQ(Distinct(verts, 1), c.ys);
    }
}

// Pieces go up each column, starting with the left one, and each quad runs bottom left, top left,
// top right, bottom right. Quad q therefore starts at vertex 4q, which the index checks here build
// on.
TEST_F(ImageLayoutTest, SlicedPiecesRunColumnByColumnWithTheirPartOfTheTexture) {
    auto* image = Make("Frame", {{"_type", 1}}, atlas->GetSprite("Frame"));
    const Engine::Mesh& mesh = MeshOf(*image);
    // The first quad is the bottom-left corner, the second the left edge above it.
    EXPECT_EQ(Verts(mesh.Vertices().begin(), mesh.Vertices().begin() + 8),
              (Verts{{-50, -50, 0}, {-50, -40, 0}, {-40, -40, 0}, {-40, -50, 0},
                     {-50, -40, 0}, {-50, 40, 0}, {-40, 40, 0}, {-40, -40, 0}}));
    // On a 100-pixel texture the border of 10 ends at 0.1 and the top border starts at (40 - 10) /
    // 100 = 0.3.
    EXPECT_EQ(Uvs(mesh.UV(0).begin(), mesh.UV(0).begin() + 8),
              (Uvs{{0, 0}, {0, 0.1f}, {0.1f, 0.1f}, {0.1f, 0}, {0, 0.1f}, {0, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.1f}}));

    // Flipped in y, the bottom row shows the top border, from the top of the sprite down.
    auto* flipped = Make("Uneven", {{"_type", 1}, {"_flipY", true}}, atlas->GetSprite("Uneven"));
    // Vertex 0 is at the bottom of the rect but samples the sprite's top, 40 / 100 = 0.4; vertex 1
    // ends the 20-pixel top border, at 0.2.
    EXPECT_EQ(MeshOf(*flipped).UV(0)[0], glm::vec2(0, 0.4f));
    EXPECT_EQ(MeshOf(*flipped).UV(0)[1], glm::vec2(0, 0.2f));
}

TEST_F(ImageLayoutTest, SlicedFilledCutsThePiecesAlongItsDirection) {
    struct Case {
        const char* what;
        int direction;
        float fill;
        int vertices;
        glm::vec4 extent;  // x min, y min, x max, y max
    };
    // A piece beyond the fill line is dropped and one that crosses it is shortened. Half to the
    // right puts the line at x = 0, leaving 2 columns × 3 rows × 4 vertices = 24. At 0.05 the line
    // is at -45, inside the left border, so one column of 12 remains. Filling down starts at the
    // top, so a quarter keeps y from 25 to 50.
    const std::vector<Case> cases = {
        {"right, half", 0, 0.5f, 24, {-50, -50, 0, 50}},
        {"left, half", 1, 0.5f, 24, {0, -50, 50, 50}},
        {"up, half", 2, 0.5f, 24, {-50, -50, 50, 0}},
        {"down, a quarter", 3, 0.25f, 24, {-50, 25, 50, 50}},
        {"right, whole", 0, 1, 36, {-50, -50, 50, 50}},
        {"right, inside the left border", 0, 0.05f, 12, {-50, -50, -45, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* image = Make(c.what, {{"_type", 2}, {"_fillDirection", c.direction}, {"_fillAmount", c.fill}},
                           atlas->GetSprite("Frame"));
        EXPECT_EQ(MeshOf(*image).VertexCount(), c.vertices);
        const glm::vec4 extent = Extent(MeshOf(*image).Vertices());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(extent[i], c.extent[i], 1e-4f);
    }

    // The middle column of a half fill to the right is cut halfway, its texture too.
    auto* half = Make("Half", {{"_type", 2}, {"_fillAmount", 0.5f}}, atlas->GetSprite("Frame"));
    // The left column takes vertices 0 to 11, so 12 opens the middle column and 14 is the top
    // right corner of its lowest piece. That column spans 0.1 to 0.3 in the texture, so the cut
    // gives 0.2.
    const Engine::Mesh& mesh = MeshOf(*half);
    EXPECT_EQ(mesh.Vertices()[12], glm::vec3(-40, -50, 0));
    EXPECT_NEAR(mesh.Vertices()[14].x, 0, 1e-4f);
    EXPECT_EQ(mesh.Vertices()[14].y, -40);
    EXPECT_FLOAT_EQ(mesh.UV(0)[14].x, 0.2f);

    auto* empty = Make("Empty", {{"_type", 2}, {"_fillAmount", 0}}, atlas->GetSprite("Frame"));
    EXPECT_EQ(MeshOf(*empty).VertexCount(), 0);
}

TEST_F(ImageLayoutTest, TiledRepeatsTheInnerAreaAndCutsTheLastTiles) {
    struct Case {
        const char* what;
        std::shared_ptr<Engine::Sprite> sprite;
        nlohmann::json fields;
        int vertices;
        glm::vec2 uvMax;
    };
    // A side of 100 takes 100 / 30 = 3.33 tiles, so four per axis. Frame's borders leave a 20 × 20
    // tile for an 80 × 80 inner area, again four per axis. Separate quads stay inside the sprite's
    // part of the texture, up to 30 / 100 = 0.3, while the repeating texture gets coordinates up
    // to 3.33 on a single quad.
    const std::vector<Case> cases = {
        {"30 × 30 tiles, the last row and column cut at 100", atlas->GetSprite("Tile"), {}, 4 * 4 * 4, {0.3f, 0.3f}},
        {"a repeating texture: one quad past the tile", repeating->GetSprite("Tile"), {}, 4, {100 / 30.0f, 100 / 30.0f}},
        {"a repeating texture without the centre draws nothing", repeating->GetSprite("Tile"), {{"_fillCenter", false}},
         0, {0, 0}},
        {"with borders: 4 × 4 inner tiles, 4 along each edge, 4 corners", atlas->GetSprite("Frame"), {},
         (16 + 16 + 4) * 4, {0.4f, 0.4f}},
        {"with borders, no centre: the edges alone", atlas->GetSprite("Frame"), {{"_fillCenter", false}}, (16 + 4) * 4,
         {0.4f, 0.4f}},
        {"no border and no centre draws nothing", atlas->GetSprite("Tile"), {{"_fillCenter", false}}, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json fields = c.fields.is_null() ? nlohmann::json::object() : c.fields;
        fields["_type"] = 3;
        auto* image = Make(c.what, fields, c.sprite);
        const Engine::Mesh& mesh = MeshOf(*image);
        EXPECT_EQ(mesh.VertexCount(), c.vertices);
        if (mesh.VertexCount() == 0) continue;
        // The last tiles must end at the rect's edge; uncut, the fourth would reach -50 + 4 × 30 =
        // 70.
        EXPECT_EQ(Extent(mesh.Vertices()), glm::vec4(-50, -50, 50, 50));
        glm::vec2 uvMax(0);
        for (const auto& uv : mesh.UV(0)) uvMax = glm::max(uvMax, uv);
        EXPECT_NEAR(uvMax.x, c.uvMax.x, 1e-5f);
        EXPECT_NEAR(uvMax.y, c.uvMax.y, 1e-5f);
    }

    // The last tile of the first row: x 40..50, its texture a third of a tile wide.
    auto* tiled = Make("Tiled", {{"_type", 3}}, atlas->GetSprite("Tile"));
    const Engine::Mesh& mesh = MeshOf(*tiled);
    // Tiles run along x first, unlike the sliced pieces, so the bottom row's fourth tile starts at
    // vertex 12.
    EXPECT_EQ(mesh.Vertices()[12], glm::vec3(40, -50, 0));
    EXPECT_EQ(mesh.Vertices()[14], glm::vec3(50, -20, 0));
    EXPECT_NEAR(mesh.UV(0)[14].x, 0.1f, 1e-6f);
}

TEST_F(ImageLayoutTest, TooManyTilesAreLoggedAndEnlargedUnderTheVertexLimit) {
    host.ClearLog();
    // One tile per unit would take 300 × 300 quads, or 360,000 vertices. The enlarged tiles form a
    // 127 × 127 grid of 64,516; 128 × 128 would already need 65,536.
    auto* image = Make("Dots", {{"_type", 3}}, atlas->GetSprite("Dot"), {300, 300});
    EXPECT_EQ(host.CountLog("Too many sprite tiles on Image \"Dots\". The tile size will be increased. To remove the "
                            "limit on the number of tiles, set the Wrap mode to Repeat in the Image Import Settings"),
              1);
    EXPECT_EQ(MeshOf(*image).VertexCount(), 127 * 127 * 4);

    host.ClearLog();
    // Here the edges alone pass the limit: the border leaves an inner tile of 0.5, so each side of
    // 20,000 would take about 40,000 tiles.
    auto* edges = Make("Edges", {{"_type", 3}, {"_fillCenter", false}, {"_useCustomBorder", true},
                                 {"_customBorder", {0.25, 0.25, 0.25, 0.25}}},
                       atlas->GetSprite("Dot"), {20000, 20000});
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Too many sprite tiles on Image \"Edges\""));
    EXPECT_LT(MeshOf(*edges).VertexCount(), UI::VertexBuilder::MaxVertices);
}

TEST_F(ImageLayoutTest, FilledBarsCutTheDrawnAreaFromTheirOrigin) {
    struct Case {
        const char* what;
        int method, origin;
        float fill;
        Verts verts;
        Uvs uvs;
    };
    // The sprite covers the whole texture, so positions and texture coordinates are cut by the
    // same fraction: a quarter from the left ends at -50 + 25 = -25 and at 0.25. Vertex order
    // counts, as the lists are compared element by element; the two centred fills start at a
    // right-hand corner.
    const std::vector<Case> cases = {
        {"horizontal from the left, a quarter", 0, 0, 0.25f, {{-50, -10, 0}, {-50, 10, 0}, {-25, 10, 0}, {-25, -10, 0}},
         {{0, 0}, {0, 1}, {0.25f, 1}, {0.25f, 0}}},
        {"horizontal from the right, a quarter", 0, 1, 0.25f, {{25, -10, 0}, {25, 10, 0}, {50, 10, 0}, {50, -10, 0}},
         {{0.75f, 0}, {0.75f, 1}, {1, 1}, {1, 0}}},
        {"horizontal from the centre, half, right-hand corner first", 0, 2, 0.5f,
         {{25, -10, 0}, {25, 10, 0}, {-25, 10, 0}, {-25, -10, 0}}, {{0.75f, 0}, {0.75f, 1}, {0.25f, 1}, {0.25f, 0}}},
        {"horizontal at 0: a quad of no width", 0, 0, 0, {{-50, -10, 0}, {-50, 10, 0}, {-50, 10, 0}, {-50, -10, 0}},
         {{0, 0}, {0, 1}, {0, 1}, {0, 0}}},
        {"vertical from the top, half", 1, 1, 0.5f, {{-50, 0, 0}, {-50, 10, 0}, {50, 10, 0}, {50, 0, 0}},
         {{0, 0.5f}, {0, 1}, {1, 1}, {1, 0.5f}}},
        {"vertical, any other origin is the bottom", 1, 7, 0.5f, {{-50, -10, 0}, {-50, 0, 0}, {50, 0, 0}, {50, -10, 0}},
         {{0, 0}, {0, 0.5f}, {1, 0.5f}, {1, 0}}},
        {"both axes, half: the centre, upper right first", 5, 0, 0.5f,
         {{25, 5, 0}, {25, -5, 0}, {-25, -5, 0}, {-25, 5, 0}}, {{0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}, {0.25f, 0.75f}}},
        {"a whole fill is one quad whatever the method", 4, 0, 1, {{-50, -10, 0}, {-50, 10, 0}, {50, 10, 0}, {50, -10, 0}},
         {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"a method above 5 draws nothing", 6, 0, 0.5f, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json fields = {{"_type", 4}, {"_fillMethod", c.method}, {"_fillOrigin", c.origin},
                                 {"_fillAmount", c.fill}};
        // Method 5 has its own amount for y: half of 20 around the centre gives -5 to 5.
        if (c.method == 5) fields["_fillAmountY"] = 0.5f;
        auto* image = Make(c.what, fields, atlas->GetSprite("Full"), {100, 20});
        EXPECT_EQ(MeshOf(*image).Vertices(), c.verts);
        EXPECT_EQ(MeshOf(*image).UV(0), c.uvs);
    }

    auto* bar = Make("Bar", {{"_type", 4}}, atlas->GetSprite("Full"), {100, 20});
    // Bar has the same fields except the origin and builds, so the origin alone causes the
    // exception. The vertical bar above accepted even 7.
    EXPECT_THROW(Make("Odd", {{"_type", 4}, {"_fillOrigin", 3}}, atlas->GetSprite("Full"), {100, 20}), std::out_of_range);
    (void)bar;
}

// A cut piece stays a quad, with two corners moved onto the same point when a triangle is left.
// The 180 fill works on two halves of 50 × 100, so a quarter of it fills half of the left one. Its
// cut runs to that piece's corner (-50, 50), although a true 45° ray from (0, -50) would leave at
// (-50, 0). Pieces without any fill add no vertices.
TEST_F(ImageLayoutTest, RadialFillsCutTheirQuadsAroundTheOrigin) {
    const float tan22 = 100 * 0.41421356f;  // where a 22.5° ray from a corner meets the far edge
    struct Case {
        const char* what;
        int method, origin;
        float fill;
        bool clockwise;
        Verts verts;
    };
    // For the 90 fill, 0.25 means a 22.5° ray. Clockwise it leaves through the top edge at x = -50
    // + 41.42 = -8.58, anticlockwise through the right edge at y = -8.58.
    const std::vector<Case> cases = {
        {"90, clockwise from the bottom left, half: the fourth corner onto the third", 2, 0, 0.5f, true,
         {{-50, -50, 0}, {-50, 50, 0}, {50, 50, 0}, {50, 50, 0}}},
        {"90, clockwise from the bottom left, a quarter", 2, 0, 0.25f, true,
         {{-50, -50, 0}, {-50, 50, 0}, {-50 + tan22, 50, 0}, {-50 + tan22, 50, 0}}},
        {"90, anticlockwise from the bottom left, a quarter", 2, 0, 0.25f, false,
         {{-50, -50, 0}, {50, -50 + tan22, 0}, {50, -50 + tan22, 0}, {50, -50, 0}}},
        {"180 from the bottom, half: the left half whole", 3, 0, 0.5f, true,
         {{-50, -50, 0}, {-50, 50, 0}, {0, 50, 0}, {0, -50, 0}}},
        {"180 from the bottom, a quarter: the lower left triangle", 3, 0, 0.25f, true,
         {{-50, -50, 0}, {-50, 50, 0}, {-50, 50, 0}, {0, -50, 0}}},
        {"360 from the bottom, half: the two left quarters whole", 4, 0, 0.5f, true,
         {{-50, -50, 0}, {-50, 0, 0}, {0, 0, 0}, {0, -50, 0}, {-50, 0, 0}, {-50, 50, 0}, {0, 50, 0}, {0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* image = Make(c.what,
                           {{"_type", 4}, {"_fillMethod", c.method}, {"_fillOrigin", c.origin}, {"_fillAmount", c.fill},
                            {"_fillClockwise", c.clockwise}},
                           atlas->GetSprite("Full"));
        ExpectNear(MeshOf(*image).Vertices(), c.verts);
    }

    // An almost empty radial fill emits nothing, whereas the horizontal bar at 0 keeps a quad of
    // no width.
    for (int method : {2, 3, 4}) {
        SCOPED_TRACE(method);
        auto* image = Make("Empty", {{"_type", 4}, {"_fillMethod", method}, {"_fillAmount", 0.0002f}},
                           atlas->GetSprite("Full"));
        EXPECT_EQ(MeshOf(*image).VertexCount(), 0);
    }
}

}  // namespace
}  // namespace UiTests
