#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Brannock::UI {

// A mask element: a quad the size of its rect, drawn by its object's mesh renderer from its mesh
// filter's mesh (both added when missing). Built when created and whenever the rect changes size.
class BaseMask : public Element {
public:
    static constexpr std::array<glm::vec2, 4> Uv{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    // Both triangles wind clockwise.
    static constexpr std::array<int, 6> Indices{0, 3, 1, 2, 3, 0};

    BaseMask(const BaseMask& other) : Element(other) {}
    ~BaseMask() override;

    Engine::MeshFilter* MeshFilter();
    Engine::MeshRenderer* MeshRenderer();

    virtual void Build() = 0;
    // The rect's quad at z = −depth, its texture corners and triangles, and bounds flat in z.
    virtual void FillMesh(Engine::Mesh& mesh, float depth);

protected:
    BaseMask() = default;

    void Awake() override;
    // Destroys the filter's mesh.
    void OnDestroy() override;
    void OnRectSizeChanged() override { Build(); }
    // The filter's mesh, made (dynamic) when it has none.
    Engine::Mesh& SharedMesh();
    // Puts the material at path on the renderer when it is not there yet; warns with the
    // material's name when the content has none.
    void UseSharedMaterial(const char* path, const char* name);

private:
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
};

}  // namespace Brannock::UI
