/*
 * Keeps a quad mesh and its material on the mesh filter and renderer of a mask's object. Waking
 * makes sure both components exist and then calls the subclass's Build, which can get its mesh
 * from SharedMesh, write the quad with FillMesh and choose a material with UseSharedMaterial. The
 * mesh is held by the filter and not by this class, so destruction just empties the filter.
 */
#include "UIFramework/Element/BaseMask.h"

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneObject.h"

namespace Brannock::UI {

BaseMask::~BaseMask() = default;

Engine::MeshFilter* BaseMask::MeshFilter() {
    if (Engine::MeshFilter* f = _meshFilter.Get()) return f;
    Engine::MeshFilter* f = GetComponent<Engine::MeshFilter>();
    if (!f) f = GetSceneObject()->AddComponent<Engine::MeshFilter>();
    _meshFilter = f;
    return f;
}

Engine::MeshRenderer* BaseMask::MeshRenderer() {
    if (Engine::MeshRenderer* r = _meshRenderer.Get()) return r;
    Engine::MeshRenderer* r = GetComponent<Engine::MeshRenderer>();
    if (!r) r = GetSceneObject()->AddComponent<Engine::MeshRenderer>();
    _meshRenderer = r;
    return r;
}

void BaseMask::FillMesh(Engine::Mesh& mesh, float depth) {
    const Engine::Rect r = Rect();
    const float x0 = r.XMin(), y0 = r.YMin(), x1 = r.XMax(), y1 = r.YMax();
    // Lower left, lower right, upper left, upper right: the order that Uv and Indices count on.
    const std::array<glm::vec3, 4> vertices{{{x0, y0, -depth}, {x1, y0, -depth}, {x0, y1, -depth}, {x1, y1, -depth}}};
    mesh.SetVertices(vertices);
    mesh.SetUVs(0, Uv);
    mesh.SetTriangles(std::span<const int>(Indices));
    mesh.SetBounds(Engine::Bounds({(x0 + x1) / 2, (y0 + y1) / 2, 0}, {r.width, r.height, 0}));
}

void BaseMask::Awake() {
    Element::Awake();
    MeshFilter();
    MeshRenderer();
    // Comes last so that Build finds the filter and the renderer in place.
    Build();
}

void BaseMask::OnDestroy() {
    // Reads the kept reference and not MeshFilter(), which could add a new filter to an object
    // being destroyed.
    if (Engine::MeshFilter* f = _meshFilter.Get()) f->SetSharedMesh(nullptr);
}

Engine::Mesh& BaseMask::SharedMesh() {
    Engine::MeshFilter* filter = MeshFilter();
    if (!filter->SharedMesh()) {
        auto mesh = std::make_shared<Engine::Mesh>();
        mesh->MarkDynamic();
        filter->SetSharedMesh(std::move(mesh));
    }
    return *filter->SharedMesh();
}

void BaseMask::UseSharedMaterial(const char* path, const char* name) {
    auto material = Engine::Resources::Load<Engine::Material>(path);
    Engine::MeshRenderer* renderer = MeshRenderer();
    // Leaves the renderer untouched when nothing would change.
    if (renderer->SharedMaterial() == material) return;
    if (material) {
        renderer->SetSharedMaterial(material);
    } else {
        Engine::Debug::LogWarning(std::string(name) + " is missing");
    }
}

}  // namespace Brannock::UI
