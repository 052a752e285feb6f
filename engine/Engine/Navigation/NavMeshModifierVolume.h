#pragma once

#include <glm/vec3.hpp>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

// A box that gives the floor inside it an area when the mesh is built: a room, a zone, or a
// not-walkable cut. Placed by its object's position and scale (not its rotation).
class NavMeshModifierVolume final : public Behaviour {
    ENGINE_COMPONENT(NavMeshModifierVolume)

public:
    NavMeshModifierVolume() = default;
    NavMeshModifierVolume(const NavMeshModifierVolume&) = default;

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }
    int Area() const { return _area; }
    // Throws std::out_of_range outside 0..31.
    void SetArea(int area);

    // The box in the world.
    Engine::Bounds WorldBounds() const;

    // Fields: center, size ([x, y, z]), area.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    glm::vec3 _center{0, 0, 0};
    glm::vec3 _size{1, 1, 1};
    int _area = 0;
};

}  // namespace Engine
