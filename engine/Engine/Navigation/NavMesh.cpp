/*
 * Keeps the current navigation mesh and its agents, steps the agents during the frame update and
 * answers point queries with Detour. The static NavMesh functions all read the state that
 * CurrentState returns. SetMesh replaces or clears the mesh, and queries give no result while
 * there is none.
 */
#include "Engine/Navigation/NavMesh.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Core/HostLocal.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshState.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace Navigation {

State::State() {
    // Without a running host no runner is added, so nothing here steps the agents.
    if (IRun* host = IRun::Current())
        // After the frame callbacks, where the game sets its destinations.
        host->AddRunner(FramePhase::Update, [this] { Step(Time::DeltaTime()); }, 100);
}

void State::SetMesh(std::unique_ptr<Mesh> built, const NavMeshSurface* by) {
    mesh = std::move(built);
    owner = mesh ? by : nullptr;
    // Counts clearing as well as replacing, so a number kept from earlier reveals any change.
    ++generation;
}

void State::Step(float dt) {
    stepping = true;
    // Agents enabled meanwhile wait for the next frame; those disabled meanwhile are nulled.
    const std::size_t count = agents.size();
    // Goes by index because an agent's step may add to the list and move its storage. Removal
    // waits until after the loop so that the indices stay put.
    for (std::size_t i = 0; i < count; ++i)
        if (agents[i]) agents[i]->Step(dt);
    stepping = false;
    std::erase(agents, nullptr);
}

State& CurrentState() {
    static HostLocal<State> state;
    return state.Get();
}

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    // Detour's polygon flags are 16 bits wide, so just the low 16 areas of the mask count; -1
    // becomes 0xffff.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace Navigation

bool NavMesh::HasMesh() { return Navigation::CurrentState().mesh != nullptr; }

long NavMesh::Generation() { return Navigation::CurrentState().generation; }

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& position, float maxDistance, int areaMask) {
    const auto& mesh = Navigation::CurrentState().mesh;
    if (!mesh || maxDistance < 0) return std::nullopt;
    const dtQueryFilter filter = Navigation::FilterFor(areaMask);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef polygon = 0;
    float nearest[3];
    // A search that finds nothing can still succeed, with polygon 0 and nearest unset, so both are
    // tested before the point is used.
    if (dtStatusFailed(mesh->query->findNearestPoly(&position.x, extents, &filter, &polygon, nearest)) || !polygon)
        return std::nullopt;
    const glm::vec3 point(nearest[0], nearest[1], nearest[2]);
    const float distance = glm::distance(point, position);
    // The search covers a box, whose corners lie farther off than maxDistance: with 1, an offset
    // of (0.8, 0.8, 0.8) fits the box but is about 1.39 away.
    if (distance > maxDistance) return std::nullopt;
    unsigned char area = 0;
    mesh->navMesh->getPolyArea(polygon, &area);
    // The area is returned as a single-bit mask, the same form as areaMask.
    return NavMeshHit{point, distance, 1 << Navigation::AreaOf(area)};
}

}  // namespace Engine
