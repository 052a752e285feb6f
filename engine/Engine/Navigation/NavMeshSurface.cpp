#include "Engine/Navigation/NavMeshSurface.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshModifier.h"
#include "Engine/Navigation/NavMeshModifierVolume.h"
#include "Engine/Navigation/NavMeshState.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {

// The eight corners of a box and its twelve triangles, each wound so that its normal points out
// (Recast takes a triangle as floor by its normal).
void AddBox(Navigation::BuildInput& input, const glm::vec3& centre, const glm::vec3 (&axes)[3],
            const glm::vec3& half, int area) {
    const int first = static_cast<int>(input.vertices.size() / 3);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner = centre + axes[0] * (i & 1 ? half.x : -half.x) +
                                 axes[1] * (i & 2 ? half.y : -half.y) + axes[2] * (i & 4 ? half.z : -half.z);
        input.vertices.insert(input.vertices.end(), {corner.x, corner.y, corner.z});
    }
    // Per face: four corners in order around it.
    static constexpr int Faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    auto at = [&](int corner) {
        const float* v = &input.vertices[static_cast<std::size_t>(first + corner) * 3];
        return glm::vec3(v[0], v[1], v[2]);
    };
    for (const auto& face : Faces) {
        glm::vec3 faceCentre(0);
        for (int c : face) faceCentre += at(c) * 0.25f;
        for (int t = 0; t < 2; ++t) {
            int a = face[0], b = face[t + 1], c = face[t + 2];
            const glm::vec3 normal = glm::cross(at(b) - at(a), at(c) - at(a));
            if (glm::dot(normal, faceCentre - centre) < 0) std::swap(b, c);
            input.triangles.insert(input.triangles.end(), {first + a, first + b, first + c});
            input.areas.push_back(area);
        }
    }
}

// The area of a collider below the surface: from the nearest enabled modifier at or above its
// object, walkable floor without one; none when left out of the build.
std::optional<int> AreaOf(const Collider& collider, const Transform* surface) {
    for (const Transform* t = collider.GetTransform(); t; t = t->Parent()) {
        for (auto* modifier : t->GetSceneObject()->GetComponents<NavMeshModifier>()) {
            if (!modifier->Enabled()) continue;
            if (modifier->IgnoreFromBuild()) return std::nullopt;
            return modifier->Area() == NavMesh::NotWalkableArea ? -1 : modifier->Area();
        }
        if (t == surface) break;
    }
    return NavMesh::WalkableArea;
}

}  // namespace

NavMeshSurface::~NavMeshSurface() = default;

bool NavMeshSurface::BuildNavMesh() {
    const Transform* root = GetTransform();
    Navigation::BuildInput input;
    // Read from the hierarchy, not from the physics' list: a surface enabled with its template is
    // enabled before the colliders below it.
    for (const Collider* collider : GetSceneObject()->GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger() || !collider->Enabled()) continue;
        const std::optional<int> area = AreaOf(*collider, root);
        if (!area) continue;
        const ColliderShape shape = collider->WorldShape();
        if (shape.kind == ColliderShape::Kind::Box) {
            AddBox(input, shape.centre, shape.axes, shape.half, *area);
        } else {
            // Round shapes are taken by the box around them.
            const Bounds bounds = collider->Bounds();
            static constexpr glm::vec3 Axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            AddBox(input, bounds.center, Axes, bounds.extents, *area);
        }
    }
    for (const auto* volume : GetSceneObject()->GetComponentsInChildren<NavMeshModifierVolume>()) {
        if (!volume->Enabled()) continue;
        const Bounds bounds = volume->WorldBounds();
        input.volumes.push_back({bounds.Min(), bounds.Max(), volume->Area()});
    }
    std::string error;
    auto mesh = Navigation::Build(_settings, input, error);
    if (!mesh) Debug::LogError("NavMeshSurface '" + Name() + "': no navigation mesh was built: " + error + ".", this);
    const bool built = mesh != nullptr;
    Navigation::CurrentState().SetMesh(std::move(mesh), this);
    return built;
}

bool NavMeshSurface::IsCurrent() const { return Navigation::CurrentState().owner == this; }

void NavMeshSurface::OnEnable() { BuildNavMesh(); }

void NavMeshSurface::OnDisable() {
    if (IsCurrent()) Navigation::CurrentState().SetMesh(nullptr, nullptr);
}

void NavMeshSurface::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "agentRadius", _settings.agentRadius);
    reader.Read(fields, "agentHeight", _settings.agentHeight);
    reader.Read(fields, "agentClimb", _settings.agentClimb);
    reader.Read(fields, "agentSlope", _settings.agentSlope);
    reader.Read(fields, "voxelSize", _settings.voxelSize);
    reader.Read(fields, "minRegionArea", _settings.minRegionArea);
}

}  // namespace Engine
