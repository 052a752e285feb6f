#pragma once

#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

// The root of a location's walkable world: when enabled it builds the navigation mesh from the
// solid colliders and the modifier volumes of its object and everything below it, and removes the
// mesh again when disabled. One mesh is there at a time; the latest build wins.
class NavMeshSurface final : public Behaviour {
    ENGINE_COMPONENT(NavMeshSurface)

public:
    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface& other) : Behaviour(other), _settings(other._settings) {}
    ~NavMeshSurface() override;

    const NavMeshBuildSettings& Settings() const { return _settings; }
    void SetSettings(const NavMeshBuildSettings& settings) { _settings = settings; }

    // Builds the mesh now from what is below the surface and makes it the host's mesh. False, with
    // an error logged, when nothing walkable is there; the previous mesh is then removed.
    bool BuildNavMesh();
    // Whether the host's mesh is this surface's.
    bool IsCurrent() const;

    // Fields: agentRadius, agentHeight, agentClimb, agentSlope, voxelSize, minRegionArea.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshBuildSettings _settings;
};

}  // namespace Engine
