/*
 * Stores mesh data as separate lists and guards the 16-bit index limit. Vertices come first,
 * because triangle indices are checked against the vertex list as it stands at that call. The
 * other per-vertex lists are copied without comparing their length to the vertex count. Bounds
 * follow the vertices only when RecalculateBounds is called.
 */
#include "Engine/Rendering/Mesh.h"

#include <stdexcept>
#include <type_traits>

namespace Engine {
namespace {
void CheckChannel(int channel) {
    if (channel < 0 || channel >= Mesh::UvChannels)
        throw std::out_of_range("A mesh has texture channels 0 to 3, not " + std::to_string(channel));
}
}  // namespace

void Mesh::Clear() {
    _vertices.clear();
    _colors.clear();
    _floatColors.clear();
    for (auto& uv : _uvs) uv.clear();
    _normals.clear();
    _tangents.clear();
    _triangles.clear();
    _bounds = {};
}

void Mesh::SetVertices(std::span<const glm::vec3> vertices) {
    if (vertices.size() > MaxVertices)
        throw std::length_error("A mesh with 16-bit indices holds at most 65535 vertices, not " +
                                std::to_string(vertices.size()));
    _vertices.assign(vertices.begin(), vertices.end());
}

void Mesh::SetColors(std::span<const Color32> colors) {
    _colors.assign(colors.begin(), colors.end());
    // Dropping the floats makes Colors() derive its result from the new bytes instead of returning
    // an older float write.
    _floatColors.clear();
}

std::vector<Color> Mesh::Colors() const {
    // Floats win when present; with both lists empty this returns the empty float list.
    if (!_floatColors.empty() || _colors.empty()) return _floatColors;
    std::vector<Color> colors;
    colors.reserve(_colors.size());
    for (const Color32& c : _colors) colors.push_back(ToColor(c));
    return colors;
}

void Mesh::SetColors(std::span<const Color> colors) {
    // Both forms are filled, so Colors() returns the exact floats while Colors32() has bytes ready
    // to hand out by reference.
    _floatColors.assign(colors.begin(), colors.end());
    _colors.clear();
    _colors.reserve(colors.size());
    for (const Color& c : colors) _colors.push_back(ToColor32(c));
}

const std::vector<glm::vec2>& Mesh::UV(int channel) const {
    CheckChannel(channel);
    return _uvs[static_cast<std::size_t>(channel)];
}

void Mesh::SetUVs(int channel, std::span<const glm::vec2> uvs) {
    CheckChannel(channel);
    _uvs[static_cast<std::size_t>(channel)].assign(uvs.begin(), uvs.end());
}

void Mesh::SetNormals(std::span<const glm::vec3> normals) { _normals.assign(normals.begin(), normals.end()); }

void Mesh::SetTangents(std::span<const glm::vec4> tangents) { _tangents.assign(tangents.begin(), tangents.end()); }

// Checks the whole list before touching _triangles, which is what keeps the old triangles when it
// throws. With 4 vertices, 0 1 2 passes and 0 1 4 is refused.
template <class Index>
void Mesh::AssignTriangles(std::span<const Index> triangles) {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("A mesh's triangle list needs three indices a triangle, not " +
                                    std::to_string(triangles.size()) + " indices");
    for (Index i : triangles) {
        bool negative = false;
        // Only signed index types are tested for being negative; this must come before the cast
        // below, which would turn -1 into a huge number.
        if constexpr (std::is_signed_v<Index>) negative = i < 0;
        if (negative || static_cast<std::size_t>(i) >= _vertices.size())
            throw std::invalid_argument("The triangle index " + std::to_string(i) + " is out of range for " +
                                        std::to_string(_vertices.size()) + " vertices");
    }
    _triangles.resize(triangles.size());
    // The narrowing loses nothing: at most 65535 vertices means an accepted index is at most
    // 65534.
    for (std::size_t k = 0; k < triangles.size(); ++k) _triangles[k] = static_cast<std::uint16_t>(triangles[k]);
}

void Mesh::SetTriangles(std::span<const std::uint16_t> triangles) { AssignTriangles(triangles); }
void Mesh::SetTriangles(std::span<const int> triangles) { AssignTriangles(triangles); }

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box: x values 2
    // and 5 give 2 to 5, not 0 to 5.
    glm::vec3 min = _vertices.front(), max = _vertices.front();
    for (const auto& v : _vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    _bounds = Engine::Bounds::FromMinMax(min, max);
}

}  // namespace Engine
