/*
 * Fills a mesh through the vertex builder and reads the result back channel by channel. Vertices,
 * triangles and quads gather in the builder's lists until FillMesh hands them to the mesh, so each
 * test adds first and fills afterwards. The later tests cover the limits: a quad with too few
 * corners, too many vertices, and what clearing, disposing and copying do to the lists.
 */
#include <array>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Rendering/Mesh.h"
#include "UIFramework/Element/VertexBuilder.h"

namespace {

namespace UI = Brannock::UI;
const Engine::Color32 Red{255, 0, 0, 255};

TEST(VertexBuilderTest, FillsEveryChannelInOrderWithTheDefaultsOfTheShortForm) {
    UI::VertexBuilder vb;
    EXPECT_EQ(vb.VertexCount(), 0);
    vb.AddVert({1, 2, 3}, Red, {0.5f, 0.25f});
    vb.AddVert({0, 0, 0}, Red, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 1, 0}, {0, 0, 1, 1});
    vb.AddVert({4, 5, 6}, Red, {0, 0});
    vb.AddTriangle(0, 1, 2);
    Engine::Mesh mesh;
    vb.FillMesh(mesh);
    ASSERT_EQ(mesh.VertexCount(), 3);
    // Vertex 0 came from the short form, so its normal, tangent and further UV sets are the
    // builder's defaults; vertex 1 passed its own.
    EXPECT_EQ(mesh.Normals()[0], glm::vec3(0, 0, -1));
    EXPECT_EQ(mesh.Tangents()[0], glm::vec4(1, 0, 0, -1));
    EXPECT_EQ(mesh.UV(0)[0], glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(mesh.UV(3)[0], glm::vec2(0));
    EXPECT_EQ(mesh.UV(2)[1], glm::vec2(2));
    EXPECT_EQ(mesh.Normals()[1], glm::vec3(0, 1, 0));
    EXPECT_EQ(mesh.Colors32()[2], Red);
    EXPECT_EQ(mesh.Triangles(), (std::vector<std::uint16_t>{0, 1, 2}));
    // The bounds span the three positions (1, 2, 3), (0, 0, 0) and (4, 5, 6).
    EXPECT_EQ(mesh.Bounds().Min(), glm::vec3(0));
    EXPECT_EQ(mesh.Bounds().Max(), glm::vec3(4, 5, 6));
}

TEST(VertexBuilderTest, QuadsNumberTheirTrianglesFromTheVerticesBefore) {
    UI::VertexBuilder vb;
    // Three loose vertices come first, so the quad's corners get the indices 3 to 6 and its
    // triangles must not start at 0.
    for (int i = 0; i < 3; ++i) vb.AddVert({i, 0, 0}, Red, {0, 0});
    vb.AddQuad({-1, -2}, {3, 4}, Red, {0.1f, 0.2f}, {0.9f, 0.8f});
    Engine::Mesh mesh;
    vb.FillMesh(mesh);
    EXPECT_EQ(mesh.Triangles(), (std::vector<std::uint16_t>{3, 4, 5, 5, 6, 3}));
    // The two points are opposite corners, not a corner and a size: index 4 pairs the smaller x
    // with the larger y, index 6 the reverse. The UVs follow the same pattern.
    EXPECT_EQ(mesh.Vertices()[4], glm::vec3(-1, 4, 0));
    EXPECT_EQ(mesh.Vertices()[6], glm::vec3(3, -2, 0));
    EXPECT_EQ(mesh.UV(0)[4], glm::vec2(0.1f, 0.8f));
    EXPECT_EQ(mesh.UV(0)[6], glm::vec2(0.9f, 0.2f));
}

TEST(VertexBuilderTest, AQuadOfTooFewCornersFailsAtTheFirstMissingOne) {
    UI::VertexBuilder vb;
    const std::array<glm::vec3, 4> positions{};
    const std::array<glm::vec3, 2> uvs{};
    EXPECT_THROW(vb.AddQuad(positions, Red, uvs), std::out_of_range);
    // The corners are added one at a time, so the two that had a UV stay in the builder after the
    // throw; nothing is rolled back.
    EXPECT_EQ(vb.VertexCount(), 2);
}

TEST(VertexBuilderTest, SixtyFiveThousandVerticesAreRefusedAndLeaveTheMeshEmpty) {
    UI::VertexBuilder vb;
    Engine::Mesh mesh;
    vb.FillMesh(mesh);  // nothing added: an empty mesh, no error
    EXPECT_EQ(mesh.VertexCount(), 0);
    // 64999 is the largest count accepted; the single vertex added afterwards reaches 65000, which
    // is refused.
    for (int i = 0; i < 64999; ++i) vb.AddVert({i, 0, 0}, Red, {0, 0});
    vb.FillMesh(mesh);
    EXPECT_EQ(mesh.VertexCount(), 64999);
    vb.AddVert({0, 0, 0}, Red, {0, 0});
    try {
        vb.FillMesh(mesh);
        FAIL() << "65000 vertices were accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Mesh can not have more than 65000 vertices");
    }
    // The mesh held 64999 vertices from the fill before, so the refused fill drops the old content
    // as well.
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST(VertexBuilderTest, ClearKeepsTheListsDisposeGivesThemBackAndACopyHasItsOwn) {
    UI::VertexBuilder vb;
    vb.AddQuad({0, 0}, {1, 1}, Red, {0, 0}, {1, 1});
    UI::VertexBuilder copy(vb);
    // Copying a builder with four vertices gives an empty one; the contents are not carried over,
    // and later additions to either leave the other's count alone.
    EXPECT_EQ(copy.VertexCount(), 0);
    copy.AddVert({0, 0, 0}, Red, {0, 0});
    EXPECT_EQ(vb.VertexCount(), 4);
    vb.Clear();
    EXPECT_EQ(vb.VertexCount(), 0);
    vb.AddVert({0, 0, 0}, Red, {0, 0});
    vb.Dispose();
    EXPECT_EQ(vb.VertexCount(), 0);
    vb.AddTriangle(0, 0, 0);  // borrows fresh lists
    EXPECT_EQ(vb.VertexCount(), 0);
    EXPECT_EQ(copy.VertexCount(), 1);
}

}  // namespace
