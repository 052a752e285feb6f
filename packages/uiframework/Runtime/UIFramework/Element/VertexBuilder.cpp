/*
 * Collects vertices and triangle indices in pooled lists and copies them into a mesh. The lists
 * are borrowed on the first add or fill, emptied by Clear for another round and returned by
 * Dispose. The vertex lists run in parallel, one entry in each for every vertex, so vertices must
 * go in through AddVert. Quads are put together from AddVert and AddTriangle.
 */
#include "UIFramework/Element/VertexBuilder.h"

#include <stdexcept>
#include <string>

#include "Engine/Rendering/Mesh.h"
#include "UIFramework/Core/ListPool.h"

namespace Brannock::UI {

// The flag makes repeated calls cheap, so each method that needs the lists can simply call this
// first. After Dispose the next call borrows a fresh set.
void VertexBuilder::Borrow() {
    if (_listsInitialized) return;
    _positions = ListPool<glm::vec3>::Get();
    _colors = ListPool<Engine::Color32>::Get();
    _uv0S = ListPool<glm::vec2>::Get();
    _uv1S = ListPool<glm::vec2>::Get();
    _uv2S = ListPool<glm::vec2>::Get();
    _uv3S = ListPool<glm::vec2>::Get();
    _normals = ListPool<glm::vec3>::Get();
    _tangents = ListPool<glm::vec4>::Get();
    _indices = ListPool<int>::Get();
    _listsInitialized = true;
}

// The other overloads end here, which keeps the vertex lists equally long: a vertex without some
// attribute still adds a filler value for it.
void VertexBuilder::AddVert(const glm::vec3& position, const Engine::Color32& color, const glm::vec2& uv0,
                            const glm::vec2& uv1, const glm::vec2& uv2, const glm::vec2& uv3, const glm::vec3& normal,
                            const glm::vec4& tangent) {
    Borrow();
    _positions->push_back(position);
    _colors->push_back(color);
    _uv0S->push_back(uv0);
    _uv1S->push_back(uv1);
    _uv2S->push_back(uv2);
    _uv3S->push_back(uv3);
    _normals->push_back(normal);
    _tangents->push_back(tangent);
}

void VertexBuilder::AddVert(const glm::vec3& position, const Engine::Color32& color, const glm::vec2& uv0,
                            const glm::vec2& uv1, const glm::vec3& normal, const glm::vec4& tangent) {
    AddVert(position, color, uv0, uv1, glm::vec2(0), glm::vec2(0), normal, tangent);
}

void VertexBuilder::AddVert(const glm::vec3& position, const Engine::Color32& color, const glm::vec2& uv0) {
    AddVert(position, color, uv0, glm::vec2(0), glm::vec2(0), glm::vec2(0), DefaultNormal, DefaultTangent);
}

void VertexBuilder::AddVert(const Vertex& v) {
    AddVert(v.position, v.color, glm::vec2(v.uv0), glm::vec2(v.uv1), glm::vec2(v.uv2), glm::vec2(v.uv3), v.normal,
            v.tangent);
}

// Indices count from the builder's first vertex and are not checked against the vertices present.
void VertexBuilder::AddTriangle(int index0, int index1, int index2) {
    Borrow();
    _indices->push_back(index0);
    _indices->push_back(index1);
    _indices->push_back(index2);
}

void VertexBuilder::AddQuad(const glm::vec2& posMin, const glm::vec2& posMax, const Engine::Color32& color,
                            const glm::vec2& uvMin, const glm::vec2& uvMax) {
    // Taken before the corners are added, so the triangles point at this quad's own vertices. With
    // 4 vertices already there, start is 4 and the triangles are 4, 5, 6 and 6, 7, 4.
    const int start = VertexCount();
    // The corners run bottom left, top left, top right, bottom right; the two triangles share the
    // diagonal from the first to the third and wind the same way.
    AddVert(glm::vec3(posMin.x, posMin.y, 0), color, glm::vec2(uvMin.x, uvMin.y));
    AddVert(glm::vec3(posMin.x, posMax.y, 0), color, glm::vec2(uvMin.x, uvMax.y));
    AddVert(glm::vec3(posMax.x, posMax.y, 0), color, glm::vec2(uvMax.x, uvMax.y));
    AddVert(glm::vec3(posMax.x, posMin.y, 0), color, glm::vec2(uvMax.x, uvMin.y));
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexBuilder::AddQuad(std::span<const glm::vec3> positions, const Engine::Color32& color,
                            std::span<const glm::vec3> uvs) {
    const int start = VertexCount();
    for (std::size_t i = 0; i < 4; ++i) {
        // Checked corner by corner, so a short span throws after the earlier corners went in: with
        // three positions, three vertices remain without triangles until Clear. Entries past the
        // fourth are ignored.
        if (i >= positions.size() || i >= uvs.size())
            throw std::out_of_range("A quad needs four corners and four texture coordinates; entry " +
                                    std::to_string(i) + " is missing");
        AddVert(positions[i], color, glm::vec2(uvs[i]));
    }
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

// Empties the lists but keeps them borrowed, so the builder can be refilled without going back to
// the pool.
void VertexBuilder::Clear() {
    if (!_listsInitialized) return;
    _positions->clear();
    _colors->clear();
    _uv0S->clear();
    _uv1S->clear();
    _uv2S->clear();
    _uv3S->clear();
    _normals->clear();
    _tangents->clear();
    _indices->clear();
}

void VertexBuilder::FillMesh(Engine::Mesh& mesh) {
    // A builder that never got a vertex has null lists; borrowing here lets it fill the mesh with
    // nothing.
    Borrow();
    mesh.Clear();
    // The mesh is already cleared at this point, so a refused fill leaves it empty. A count equal
    // to MaxVertices is refused too.
    if (VertexCount() >= MaxVertices) throw std::invalid_argument("Mesh can not have more than 65000 vertices");
    mesh.SetVertices(*_positions);
    mesh.SetColors(*_colors);
    mesh.SetUVs(0, *_uv0S);
    mesh.SetUVs(1, *_uv1S);
    mesh.SetUVs(2, *_uv2S);
    mesh.SetUVs(3, *_uv3S);
    mesh.SetNormals(*_normals);
    mesh.SetTangents(*_tangents);
    // Triangles follow the vertices they index, and the bounds come last because they are computed
    // from the finished mesh.
    mesh.SetTriangles(std::span<const int>(*_indices));
    mesh.RecalculateBounds();
}

void VertexBuilder::Dispose() {
    // Guards against returning the same lists twice, which could hand one list to two borrowers.
    if (!_listsInitialized) return;
    ListPool<glm::vec3>::Release(_positions);
    ListPool<Engine::Color32>::Release(_colors);
    ListPool<glm::vec2>::Release(_uv0S);
    ListPool<glm::vec2>::Release(_uv1S);
    ListPool<glm::vec2>::Release(_uv2S);
    ListPool<glm::vec2>::Release(_uv3S);
    ListPool<glm::vec3>::Release(_normals);
    ListPool<glm::vec4>::Release(_tangents);
    ListPool<int>::Release(_indices);
    // The pool may lend these lists to another builder from now on, so no pointer to them is kept.
    _positions = _normals = nullptr;
    _colors = nullptr;
    _uv0S = _uv1S = _uv2S = _uv3S = nullptr;
    _tangents = nullptr;
    _indices = nullptr;
    _listsInitialized = false;
}

}  // namespace Brannock::UI
