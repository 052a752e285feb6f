#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"

namespace Engine {

// Triangles of 3D vertices with per-vertex colours, four texture channels, normals and tangents,
// indexed with 16 bits. Nothing draws it; it holds what a graphic built. Setters copy into the
// mesh's own lists, so refilling a mesh of the same size allocates nothing.
class Mesh {
public:
    static constexpr int UvChannels = 4;
    // The most vertices 16-bit indices can reach.
    static constexpr std::size_t MaxVertices = 65535;

    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Marked as refilled often (the hint a driver would upload it with).
    void MarkDynamic() { _dynamic = true; }
    bool IsDynamic() const { return _dynamic; }

    // Empties every list and the bounds; the name and the dynamic mark stay.
    void Clear();

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    // More than MaxVertices is a std::length_error and leaves the mesh as it was.
    void SetVertices(std::span<const glm::vec3> vertices);
    // One colour channel, written as bytes or as floats; reading floats of a byte write divides by 255,
    // and a float write keeps its floats (and its bytes rounded the UI's way).
    const std::vector<Color32>& Colors32() const { return _colors; }
    void SetColors(std::span<const Color32> colors);
    std::vector<Color> Colors() const;
    void SetColors(std::span<const Color> colors);
    const std::vector<glm::vec2>& UV(int channel) const;
    void SetUVs(int channel, std::span<const glm::vec2> uvs);
    const std::vector<glm::vec3>& Normals() const { return _normals; }
    void SetNormals(std::span<const glm::vec3> normals);
    const std::vector<glm::vec4>& Tangents() const { return _tangents; }
    void SetTangents(std::span<const glm::vec4> tangents);

    // Three indices a triangle, each below the vertex count: a count that is no multiple of three
    // or an index out of range is a std::invalid_argument and leaves the triangles as they were.
    const std::vector<std::uint16_t>& Triangles() const { return _triangles; }
    void SetTriangles(std::span<const std::uint16_t> triangles);
    void SetTriangles(std::span<const int> triangles);

    const Engine::Bounds& Bounds() const { return _bounds; }
    void SetBounds(const Engine::Bounds& bounds) { _bounds = bounds; }
    // The box around the vertices; an empty box at the origin without any.
    void RecalculateBounds();

private:
    template <class Index>
    void AssignTriangles(std::span<const Index> triangles);

    std::string _name;
    bool _dynamic = false;
    std::vector<glm::vec3> _vertices;
    std::vector<Color32> _colors;
    std::vector<Color> _floatColors;  // empty unless the last colour write was of floats
    std::array<std::vector<glm::vec2>, UvChannels> _uvs;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec4> _tangents;
    std::vector<std::uint16_t> _triangles;
    Engine::Bounds _bounds{};
};

}  // namespace Engine
