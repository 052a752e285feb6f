#pragma once

#include <optional>

#include <glm/vec3.hpp>

namespace Engine {

// The nearest point of the navigation mesh to a query point.
struct NavMeshHit {
    glm::vec3 position{0, 0, 0};
    float distance = 0;
    // The area bit of the polygon the point lies on (1 << area).
    int mask = 0;
};

// The running host's navigation mesh: built by a NavMeshSurface when its location loads, walked by
// NavMeshAgents. Areas are 0..31: 0 walkable, 1 not walkable (left out of the mesh), the others
// for the game to name (rooms, zones); an area mask has bit 1 << area for each area it lets in.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;
    static constexpr int MaxAreas = 32;

    // Whether a mesh is built.
    static bool HasMesh();
    // Changes with every build and every removal of the mesh.
    static long Generation();

    // The nearest point of the mesh on an area of the mask within maxDistance of the position
    // (measured as a box around it); none without a mesh or when no such point is there.
    static std::optional<NavMeshHit> SamplePosition(const glm::vec3& position, float maxDistance,
                                                    int areaMask = AllAreas);
};

}  // namespace Engine
