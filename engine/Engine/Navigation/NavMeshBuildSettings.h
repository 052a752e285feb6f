#pragma once

namespace Engine {

// The agent the mesh is built for and the grid it is built on, in world units.
struct NavMeshBuildSettings {
    // Kept between the mesh's edges and every obstacle.
    float agentRadius = 0.5f;
    // Free height an agent needs above the floor.
    float agentHeight = 2.0f;
    // Highest step an agent walks up.
    float agentClimb = 0.4f;
    // Steepest walkable floor, in degrees.
    float agentSlope = 45.0f;
    // Side of a grid cell; 0 takes a third of the agent's radius.
    float voxelSize = 0;
    // Islands of fewer square units are dropped.
    float minRegionArea = 2.0f;

    float CellSize() const { return voxelSize > 0 ? voxelSize : agentRadius / 3.0f; }
};

}  // namespace Engine
