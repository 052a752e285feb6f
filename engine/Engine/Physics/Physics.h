#pragma once

#include <limits>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Math/Ray.h"
#include "Engine/Physics/RaycastHit.h"

namespace Engine {

// The script-steppable physics scene. Colliders and trigger volumes subscribe to Stepped and
// compute their contacts after each step.
class Physics {
public:
    // When true (the default) the host steps physics once per fixed step.
    static bool AutoSimulation() { return s_autoSimulation; }
    static void SetAutoSimulation(bool on) { s_autoSimulation = on; }

    // Advances the physics scene by dt seconds.
    static void Simulate(float dt);

    // Total simulated time and step count since the host started.
    static double SimulatedTime() { return s_simulatedTime; }
    static long StepCount() { return s_steps; }

    static Event<float>& Stepped();

    // Every layer but "Ignore Raycast" (2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    // Every listed 3D collider (Collider.h) on a layer of the mask that the ray enters within
    // maxDistance, in the order the colliders were enabled.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = DefaultRaycastLayers);

    // Whether colliders on the two layers (0..31) pass through each other unseen: no trigger
    // contacts between them. Every pair collides by default; a setting lasts for the running host.
    // Throws std::out_of_range for a layer outside 0..31.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static void Reset();

private:
    static inline bool s_autoSimulation = true;
    static inline double s_simulatedTime = 0;
    static inline long s_steps = 0;
    // Per layer, the layers it ignores.
    static inline unsigned s_ignored[32] = {};
};

}  // namespace Engine
