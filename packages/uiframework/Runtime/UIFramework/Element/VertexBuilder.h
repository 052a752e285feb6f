#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Math/Color.h"

namespace Engine {
class Mesh;
}

namespace Brannock::UI {

// One vertex with everything a mesh can hold; texture coordinates carry four floats, of which the
// builder keeps x and y.
struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 0, -1};
    glm::vec4 tangent{1, 0, 0, -1};
    Engine::Color32 color = Engine::Color32::White();
    glm::vec4 uv0{0}, uv1{0}, uv2{0}, uv3{0};
};

// Collects one mesh's vertices and triangles while a graphic generates it, then copies them into
// the mesh in one step. Its nine lists come from the framework's list pools on first use and are
// cleared, not freed, between builds, so a rebuild allocates nothing once they have grown.
class VertexBuilder {
public:
    static constexpr glm::vec3 DefaultNormal{0.0f, 0.0f, -1.0f};
    static constexpr glm::vec4 DefaultTangent{1.0f, 0.0f, 0.0f, -1.0f};
    // A mesh is refused from this many vertices on.
    static constexpr int MaxVertices = 65000;

    VertexBuilder() = default;
    // A copy starts with nothing borrowed: lists are never shared.
    VertexBuilder(const VertexBuilder&) {}
    VertexBuilder& operator=(const VertexBuilder&) = delete;
    ~VertexBuilder() { Dispose(); }

    // 0 while nothing is borrowed.
    int VertexCount() const { return _listsInitialized ? static_cast<int>(_positions->size()) : 0; }

    void AddVert(const glm::vec3& position, const Engine::Color32& color, const glm::vec2& uv0, const glm::vec2& uv1,
                 const glm::vec2& uv2, const glm::vec2& uv3, const glm::vec3& normal, const glm::vec4& tangent);
    // Channels 2 and 3 are (0, 0).
    void AddVert(const glm::vec3& position, const Engine::Color32& color, const glm::vec2& uv0, const glm::vec2& uv1,
                 const glm::vec3& normal, const glm::vec4& tangent);
    // Channels 1 to 3 are (0, 0), with the default normal and tangent: the form images use.
    void AddVert(const glm::vec3& position, const Engine::Color32& color, const glm::vec2& uv0);
    void AddVert(const Vertex& vertex);
    void AddTriangle(int index0, int index1, int index2);
    // Corners (min.x, min.y), (min.x, max.y), (max.x, max.y), (max.x, min.y) at z 0, with the
    // texture corners matching; triangles (n, n+1, n+2) and (n+2, n+3, n) from the first new vertex.
    void AddQuad(const glm::vec2& posMin, const glm::vec2& posMax, const Engine::Color32& color, const glm::vec2& uvMin,
                 const glm::vec2& uvMax);
    // Four given corners and texture coordinates (x and y of each). Fewer than four of either is a
    // std::out_of_range at the first missing one; the vertices added before it stay.
    void AddQuad(std::span<const glm::vec3> positions, const Engine::Color32& color, std::span<const glm::vec3> uvs);

    // Empties the lists and keeps them borrowed.
    void Clear();
    // Clears the mesh and fills it: positions, colours, texture channels 0 to 3, normals, tangents,
    // triangles, then the bounds. From MaxVertices on, a std::invalid_argument and the mesh stays
    // empty.
    void FillMesh(Engine::Mesh& mesh);
    // Gives the lists back to their pools.
    void Dispose();

private:
    void Borrow();

    std::vector<glm::vec3>* _positions = nullptr;
    std::vector<Engine::Color32>* _colors = nullptr;
    std::vector<glm::vec2>* _uv0S = nullptr;
    std::vector<glm::vec2>* _uv1S = nullptr;
    std::vector<glm::vec2>* _uv2S = nullptr;
    std::vector<glm::vec2>* _uv3S = nullptr;
    std::vector<glm::vec3>* _normals = nullptr;
    std::vector<glm::vec4>* _tangents = nullptr;
    std::vector<int>* _indices = nullptr;
    bool _listsInitialized = false;
};

}  // namespace Brannock::UI
