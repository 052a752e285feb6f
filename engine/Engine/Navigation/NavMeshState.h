#pragma once

// The navigation's own state, shared by its sources; it names Detour's types, so only the engine's
// sources include it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

#include "Engine/Navigation/NavMeshBuildSettings.h"

namespace Engine {

class NavMeshAgent;
class NavMeshSurface;

namespace Navigation {

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "NavMeshAgent keeps polygon refs as 32-bit numbers.");

// Detour's polygons carry the area as 1 + the NavMesh area; the flags hold the area's bit, which
// the query filters test against an area mask.
inline unsigned char DetourArea(int area) { return static_cast<unsigned char>(area + 1); }
inline int AreaOf(unsigned char detourArea) { return detourArea - 1; }

// A built mesh and the query over it.
struct Mesh {
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    NavMeshBuildSettings settings;

    // The box around a point within which agents look for the mesh.
    glm::vec3 SearchExtents() const;
};

// Triangles to build from: solid ones block, floor ones also carry their area.
struct BuildInput {
    std::vector<float> vertices;  // x, y, z each
    std::vector<int> triangles;   // three vertex indices each
    // Per triangle: the area, or -1 for a blocking one.
    std::vector<int> areas;
    struct Volume {
        glm::vec3 min, max;
        int area;
    };
    std::vector<Volume> volumes;
};

// Recast's pipeline over the input; null when nothing walkable comes out (the reason in error).
std::unique_ptr<Mesh> Build(const NavMeshBuildSettings& settings, const BuildInput& input, std::string& error);

// The host's mesh, its owner and its agents; stepping the agents is registered with the host.
struct State {
    State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    std::unique_ptr<Mesh> mesh;
    const NavMeshSurface* owner = nullptr;
    long generation = 0;
    // Enabled agents in the order they were enabled; null where one left during a step.
    std::vector<NavMeshAgent*> agents;
    bool stepping = false;

    void SetMesh(std::unique_ptr<Mesh> built, const NavMeshSurface* by);
    void Step(float dt);
};

State& CurrentState();

dtQueryFilter FilterFor(int areaMask);

// The area itself; throws std::out_of_range outside 0..31.
int CheckedArea(int area);

}  // namespace Navigation
}  // namespace Engine
