#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Behaviour.h"

class dtPathCorridor;
class dtQueryFilter;

namespace Engine {

namespace Navigation {
struct Mesh;
}

enum class NavMeshPathStatus {
    PathComplete = 0,  // reaches the destination
    PathPartial = 1,   // ends at the reachable point nearest the destination
    PathInvalid = 2,   // no path
};

// Walks its object over the navigation mesh to a destination, following the corners of the path
// that Detour plans, on the floor plane with the mesh's height. Stepped once a frame on the engine's
// scaled time, after the frame callbacks; placed on the mesh when enabled (and again whenever the
// mesh is rebuilt). Moving the object's transform by hand places the agent there.
class NavMeshAgent final : public Behaviour {
    ENGINE_COMPONENT(NavMeshAgent)

public:
    NavMeshAgent();
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    // Top speed, units per second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Change of velocity per second.
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    // How far from the destination the agent stops.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) {
        _stoppingDistance = distance;
        _resting = false;
    }
    // Slows down on the way in so as to stop at the destination.
    bool AutoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool on) { _autoBraking = on; }
    // The areas it may walk (NavMesh area bits).
    int AreaMask() const { return _areaMask; }
    void SetAreaMask(int mask);
    // A stopped agent keeps its path but stands still.
    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped);

    // Enabled, and standing on the mesh.
    bool IsOnNavMesh() const;
    // A new destination waits for its path until the agent's next step.
    bool PathPending() const { return _pathPending; }
    bool HasPath() const { return _hasPath; }
    NavMeshPathStatus PathStatus() const { return _pathStatus; }
    // Where the path leads: the mesh point nearest the destination asked for; the agent's own
    // position when it has none.
    glm::vec3 Destination() const;
    // Asks for a path to the point. The same destination again while a path to it is there or
    // pending plans nothing. False when the agent is not on the mesh or no mesh point is near the
    // destination.
    bool SetDestination(const glm::vec3& target);
    // Drops the path and the destination.
    void ResetPath();
    // Puts the agent on the mesh point nearest the position, without a path; false (and nothing
    // moved) when none is near.
    bool Warp(const glm::vec3& position);
    // Length of the rest of the path along its corners; 0 without a path.
    float RemainingDistance() const;
    const glm::vec3& Velocity() const { return _velocity; }
    glm::vec3 Position() const;

    // One movement step of dt seconds (the frame loop calls it).
    void Step(float dt);

    // Fields: speed, acceleration, stoppingDistance, autoBraking, areaMask.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Place(const glm::vec3& position);
    // Catches up with a rebuilt mesh and with moves of the transform by hand.
    void Refresh();
    void PlanPath();
    // Along the floor towards the point, as far as the mesh lets it go.
    void MoveTo(const glm::vec3& point, Navigation::Mesh& mesh, const dtQueryFilter& filter);

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0;
    bool _autoBraking = true;
    int _areaMask = NavMesh::AllAreas;
    bool _isStopped = false;

    std::unique_ptr<dtPathCorridor> _corridor;
    // The polygon the agent stands on; 0 when off the mesh.
    std::uint32_t _polygon = 0;
    long _meshGeneration = -1;
    // Where the agent last put its transform, to notice moves by hand.
    glm::vec3 _placedAt{0, 0, 0};
    glm::vec3 _velocity{0, 0, 0};

    bool _hasDestination = false;
    glm::vec3 _requested{0, 0, 0};
    glm::vec3 _destination{0, 0, 0};
    std::uint32_t _destinationPolygon = 0;
    bool _pathPending = false;
    bool _hasPath = false;
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::PathInvalid;
    // At the end of its path and standing: a step would find the same corners and stay where it
    // is, so steps cost nothing until the corridor, the place or the settings change.
    bool _resting = false;
};

}  // namespace Engine
