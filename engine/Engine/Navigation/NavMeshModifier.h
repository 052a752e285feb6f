#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

// Marks the colliders of its object and of the children below it for the navigation mesh: their
// area (NavMesh::NotWalkableArea for walls, desks, shelves and machines), or left out altogether.
// The nearest modifier above a collider decides; colliders with none are walkable floor.
class NavMeshModifier final : public Behaviour {
    ENGINE_COMPONENT(NavMeshModifier)

public:
    NavMeshModifier() = default;
    NavMeshModifier(const NavMeshModifier&) = default;

    int Area() const { return _area; }
    // Throws std::out_of_range outside 0..31.
    void SetArea(int area);
    bool IgnoreFromBuild() const { return _ignoreFromBuild; }
    void SetIgnoreFromBuild(bool ignore) { _ignoreFromBuild = ignore; }

    // Fields: area, ignoreFromBuild.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    int _area = 1;
    bool _ignoreFromBuild = false;
};

}  // namespace Engine
