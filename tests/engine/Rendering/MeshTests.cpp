/*
 * Checks the vertex, colour, texture coordinate and triangle lists of a mesh, and the limits it
 * enforces on them. Most tests start from one triangle and change a single thing. Vertices have to
 * be set before triangles, because the indices are checked against the vertex count, and a refused
 * call leaves the old data in place.
 */
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Rendering/Mesh.h"

using namespace Engine;

namespace {

Mesh Triangle() {
    Mesh m;
    // No vertex holds the minimum or the maximum on all three axes, so right bounds require each
    // axis to be searched separately.
    const std::vector<glm::vec3> vertices{{-1, 0, 2}, {0, 3, 0}, {4, -2, -1}};
    m.SetVertices(vertices);
    const std::vector<std::uint16_t> triangles{0, 1, 2};
    m.SetTriangles(triangles);
    return m;
}

TEST(MeshTest, BoundsAreRecalculatedFromTheVerticesOnlyWhenAsked) {
    Mesh m = Triangle();
    // Setting vertices leaves the bounds at their default; callers have to ask for the update.
    EXPECT_EQ(m.Bounds(), Bounds());
    m.RecalculateBounds();
    EXPECT_EQ(m.Bounds().Min(), glm::vec3(-1, -2, -1));
    EXPECT_EQ(m.Bounds().Max(), glm::vec3(4, 3, 2));
}

TEST(MeshTest, ClearEmptiesEveryListButKeepsNameAndDynamicMark) {
    Mesh m = Triangle();
    m.SetName("Quad");
    m.MarkDynamic();
    const std::vector<Color32> colors(3, Color32::White());
    m.SetColors(colors);
    const std::vector<glm::vec2> uvs(3, glm::vec2(1));
    m.SetUVs(3, uvs);
    m.RecalculateBounds();
    m.Clear();
    EXPECT_EQ(m.VertexCount(), 0);
    EXPECT_TRUE(m.Colors32().empty());
    EXPECT_TRUE(m.UV(3).empty());
    EXPECT_TRUE(m.Triangles().empty());
    EXPECT_EQ(m.Bounds(), Bounds());
    EXPECT_EQ(m.Name(), "Quad");
    EXPECT_TRUE(m.IsDynamic());
}

TEST(MeshTest, OneColourChannelWrittenAsFloatsOrBytes) {
    Mesh m = Triangle();
    const std::vector<Color> floats{{1, 0, 0, 0.5f}, {0, 0.2f, 0, 1}, {0, 0, 1, 1}};
    m.SetColors(floats);
    EXPECT_EQ(m.Colors(), floats);  // kept as written, not through bytes
    // Each channel is scaled by 255 and rounded: 0.5 gives 127.5 and so 128, and 0.2 gives 51.
    EXPECT_EQ(m.Colors32()[0], Color32(255, 0, 0, 128));
    EXPECT_EQ(m.Colors32()[1], Color32(0, 51, 0, 255));

    const std::vector<Color32> bytes(3, Color32(0, 0, 255, 51));
    m.SetColors(bytes);
    // Writing bytes replaces the floats written before, and reading them back divides by 255: 51 /
    // 255 = 0.2.
    EXPECT_EQ(m.Colors(), std::vector<Color>(3, Color(0, 0, 1, 0.2f)));
    // Floats are set once more so that Clear is checked on the float form too.
    m.SetColors(floats);
    m.Clear();
    EXPECT_TRUE(m.Colors().empty());
}

TEST(MeshTest, BadTrianglesAreRefusedAndTheOldOnesKept) {
    struct Case {
        const char* what;
        std::vector<int> triangles;
    };
    const Case cases[] = {
        {"not a multiple of three", {0, 1}},
        {"index past the vertices", {0, 1, 3}},
        {"negative index", {0, -1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh mesh with three vertices, so index 3 is the first one too high
        // and {0, 1, 2} is what must remain.
        Mesh m = Triangle();
        EXPECT_THROW(m.SetTriangles(c.triangles), std::invalid_argument);
        EXPECT_EQ(m.Triangles(), (std::vector<std::uint16_t>{0, 1, 2}));
    }
}

TEST(MeshTest, TextureChannelsOutsideZeroToThreeAreErrors) {
    Mesh m;
    // The values 4 and -1 lie just outside the range on either side; reading and writing are both
    // checked.
    EXPECT_THROW(m.UV(4), std::out_of_range);
    EXPECT_THROW(m.SetUVs(-1, std::vector<glm::vec2>{}), std::out_of_range);
}

TEST(MeshTest, MoreVerticesThanSixteenBitIndicesReachAreRefused) {
    Mesh m = Triangle();
    // One vertex over the limit is refused and the old three stay, while exactly the limit is
    // accepted below.
    EXPECT_THROW(m.SetVertices(std::vector<glm::vec3>(Mesh::MaxVertices + 1)), std::length_error);
    EXPECT_EQ(m.VertexCount(), 3);
    EXPECT_NO_THROW(m.SetVertices(std::vector<glm::vec3>(Mesh::MaxVertices)));
}

}  // namespace
