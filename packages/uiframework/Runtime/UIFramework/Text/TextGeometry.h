#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Brannock::UI {

struct TextContent;
struct TextSettings;
class TextLayout;

// The glyph quads of a laid-out text, from which its mesh is made: four vertices and UVs per
// display character (top-left, top-right, bottom-right, bottom-left), two triangles per visible
// glyph. Spaces and images keep four zero vertices and no triangles; images are listed instead,
// to be drawn by objects of their own.
struct TextGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    // Indices of the records drawn as images, in text order.
    std::vector<std::size_t> images;
    // What was added to every vertex (TextLayout::MeshOffset), and what images are placed by.
    glm::vec3 offset{0, 0, 0};

    // Rebuilds in place, keeping the capacity.
    void Build(const TextContent& content, TextLayout& layout, const TextSettings& settings);
};

}  // namespace Brannock::UI
