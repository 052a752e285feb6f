#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace TestSupport {

// A small walled floor for agents of radius 0.3, as a location template authors one. The floor
// spans x -10..10 and z -5..5 with its top at height 0. A wall along x = 0 runs from z = -5 to
// z = 2, so the two halves meet only through the gap north of it. A pen of four walls closes off
// x 6..9, z -4..-1: its inside is floor that nothing outside reaches. A room volume gives the
// floor of x -9..-6, z 1..4 the area RoomArea.
struct NavigationFixture {
    static constexpr int RoomArea = 3;
    static constexpr float WallHalfThickness = 0.2f;
    static constexpr float WallEndZ = 2.0f;
    static constexpr float PenMinX = 6, PenMaxX = 9, PenMinZ = -4, PenMaxZ = -1;

    static constexpr const char* Json = R"({
  "name": "Floor",
  "components": [ { "type": "NavMeshSurface", "fields": { "agentRadius": 0.3, "voxelSize": 0.1 } } ],
  "children": [
    { "name": "Ground", "position": [0, -0.1, 0],
      "components": [ { "type": "BoxCollider", "fields": { "size": [20, 0.2, 10] } } ] },
    { "name": "Blocking",
      "components": [ { "type": "NavMeshModifier", "fields": { "area": 1 } } ],
      "children": [
        { "name": "Wall", "position": [0, 1, -1.5],
          "components": [ { "type": "BoxCollider", "fields": { "size": [0.4, 2, 7] } } ] },
        { "name": "PenWest", "position": [6, 1, -2.5],
          "components": [ { "type": "BoxCollider", "fields": { "size": [0.2, 2, 3.2] } } ] },
        { "name": "PenEast", "position": [9, 1, -2.5],
          "components": [ { "type": "BoxCollider", "fields": { "size": [0.2, 2, 3.2] } } ] },
        { "name": "PenSouth", "position": [7.5, 1, -4],
          "components": [ { "type": "BoxCollider", "fields": { "size": [3.2, 2, 0.2] } } ] },
        { "name": "PenNorth", "position": [7.5, 1, -1],
          "components": [ { "type": "BoxCollider", "fields": { "size": [3.2, 2, 0.2] } } ] }
      ] },
    { "name": "Room", "position": [-7.5, 0, 2.5],
      "components": [ { "type": "NavMeshModifierVolume", "fields": { "size": [3, 2, 3], "area": 3 } } ] },
    { "name": "Trigger", "position": [5, 0, 3],
      "components": [ { "type": "BoxCollider", "fields": { "isTrigger": true, "size": [1, 2, 1] } } ] }
  ]
})";

    // Builds the floor (and with it the navigation mesh) in the active scene.
    static Engine::SceneObject* Instantiate() {
        return Engine::Template(nlohmann::json::parse(Json), "Floor").Instantiate();
    }

    static bool InsideWall(const glm::vec3& p) { return p.x > -WallHalfThickness && p.x < WallHalfThickness && p.z < WallEndZ; }
    static bool InsidePen(const glm::vec3& p) { return p.x > PenMinX && p.x < PenMaxX && p.z > PenMinZ && p.z < PenMaxZ; }
};

}  // namespace TestSupport
