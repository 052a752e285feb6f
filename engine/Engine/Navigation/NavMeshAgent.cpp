/*
 * Moves an object over the mesh by steering a Detour corridor one step at a time. SetDestination
 * only snaps the target to the mesh and marks the path pending; the next Step plans it, and later
 * steps steer for the nearest corner and let MoveTo copy the corridor's position to the transform.
 * SetDestination and Step both call Refresh first, because polygon references hold for one mesh
 * generation only. OnEnable enters the agent in the shared state's list and OnDisable takes it
 * out.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourPathCorridor.h>
#include <glm/geometric.hpp>

#include "Engine/Navigation/NavMeshState.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {

// Sizes both the corridor and PlanPath's buffers, so the two change together.
constexpr int MaxPathPolygons = 256;
// An end that lies beyond this many corners is not yet in sight of Step, which then neither brakes
// nor checks the stopping distance.
constexpr int MaxCorners = 4;
constexpr int MaxStraightPath = 64;

glm::vec3 Vec(const float* p) { return {p[0], p[1], p[2]}; }

// Leaves height out, so (0, 0, 0) and (3, 5, 4) are 5 apart.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// Null while nothing is built, so callers use it only after IsOnNavMesh has held.
Navigation::Mesh* CurrentMesh() { return Navigation::CurrentState().mesh.get(); }

}  // namespace

NavMeshAgent::NavMeshAgent() : _corridor(std::make_unique<dtPathCorridor>()) { _corridor->init(MaxPathPolygons); }

// A copy has the settings, and neither a place nor a path.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      _speed(other._speed),
      _acceleration(other._acceleration),
      _stoppingDistance(other._stoppingDistance),
      _autoBraking(other._autoBraking),
      _areaMask(other._areaMask),
      _isStopped(other._isStopped),
      _corridor(std::make_unique<dtPathCorridor>()) {
    // A corridor has no path buffer until init, and reset writes into that buffer.
    _corridor->init(MaxPathPolygons);
}

// Defined here because the header only declares dtPathCorridor, and unique_ptr needs the whole
// type to delete it.
NavMeshAgent::~NavMeshAgent() = default;

// The snapped destination was found under the old mask, so the point first asked for is looked up
// again. Without ResetPath, SetDestination would see the same target and keep the old path. If the
// new mask allows no point near the target, the destination is dropped.
void NavMeshAgent::SetAreaMask(int mask) {
    _areaMask = mask;
    if (_hasDestination) {
        const glm::vec3 target = _requested;
        ResetPath();
        SetDestination(target);
    }
}

// The corridor stays as it is, so a released agent goes on along the same path from a standstill.
void NavMeshAgent::SetIsStopped(bool stopped) {
    _isStopped = stopped;
    _resting = false;
    if (stopped) _velocity = glm::vec3(0);
}

bool NavMeshAgent::IsOnNavMesh() const {
    // A rebuilt mesh makes this false until Refresh has placed the agent anew, even though
    // _polygon is still set.
    return IsActiveAndEnabled() && _polygon != 0 && _meshGeneration == Navigation::CurrentState().generation;
}

glm::vec3 NavMeshAgent::Destination() const { return _hasDestination ? _destination : Position(); }

glm::vec3 NavMeshAgent::Position() const { return GetTransform()->Position(); }

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!IsActiveAndEnabled()) return false;
    Refresh();
    if (!IsOnNavMesh()) return false;
    // Compares with the raw request, not the snapped point, which may differ from it. A request
    // whose planning failed has neither a path nor a pending one, so asking again retries it.
    if (_hasDestination && target == _requested && (_hasPath || _pathPending)) return true;
    Navigation::Mesh* mesh = CurrentMesh();
    const dtQueryFilter filter = Navigation::FilterFor(_areaMask);
    const glm::vec3 extents = mesh->SearchExtents();
    dtPolyRef polygon = 0;
    float nearest[3];
    // The search can succeed and still find no polygon, so both are tested. Failing here leaves an
    // earlier destination and its path in force.
    if (dtStatusFailed(mesh->query->findNearestPoly(&target.x, &extents.x, &filter, &polygon, nearest)) || !polygon)
        return false;
    // _hasPath is left alone: until the next Step plans, RemainingDistance still measures the old
    // corridor.
    _hasDestination = true;
    _requested = target;
    _destination = Vec(nearest);
    _destinationPolygon = polygon;
    _pathPending = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    _hasDestination = false;
    _pathPending = false;
    _hasPath = false;
    _pathStatus = NavMeshPathStatus::PathInvalid;
    _destinationPolygon = 0;
    _resting = false;
    // Shrinks the corridor to the polygon underfoot, so nothing of the old path is left in it.
    if (_polygon) _corridor->reset(_polygon, &_placedAt.x);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    // Placing comes first, so a failed warp keeps the path as well as the position.
    if (!IsActiveAndEnabled() || !Place(position)) return false;
    ResetPath();
    _velocity = glm::vec3(0);
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    if (!_hasPath || !IsOnNavMesh()) return 0;
    const Navigation::Mesh* mesh = CurrentMesh();
    float points[MaxStraightPath * 3];
    unsigned char flags[MaxStraightPath];
    dtPolyRef polygons[MaxStraightPath];
    int count = 0;
    const float* start = _corridor->getPos();
    const float* end = _corridor->getTarget();
    // If the corners can't be worked out, the straight line to the corridor's target stands in for
    // the length.
    if (dtStatusFailed(mesh->query->findStraightPath(start, end, _corridor->getPath(), _corridor->getPathCount(),
                                                     points, flags, polygons, &count, MaxStraightPath)) ||
        count == 0)
        return FlatDistance(Vec(start), Vec(end));
    float length = 0;
    // Corners (0, 0, 0), (3, 0, 4) and (3, 0, 10) add up to 5 + 6 = 11.
    for (int i = 1; i < count; ++i) length += FlatDistance(Vec(points + (i - 1) * 3), Vec(points + i * 3));
    // A path of more corners than the buffer holds goes on straight from its last one.
    if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) length += FlatDistance(Vec(points + (count - 1) * 3), Vec(end));
    return length;
}

bool NavMeshAgent::Place(const glm::vec3& position) {
    Navigation::State& state = Navigation::CurrentState();
    if (!state.mesh) return false;
    const dtQueryFilter filter = Navigation::FilterFor(_areaMask);
    const glm::vec3 extents = state.mesh->SearchExtents();
    dtPolyRef polygon = 0;
    float nearest[3];
    if (dtStatusFailed(state.mesh->query->findNearestPoly(&position.x, &extents.x, &filter, &polygon, nearest)) ||
        !polygon)
        return false;
    // Nothing is changed before this point, so a failed search leaves the agent where it was.
    // _placedAt and the transform get the same point, since Refresh takes a difference between
    // them for a move by hand. The reset also drops the path's polygons, so a caller that wants to
    // walk on must have the path planned again.
    _polygon = polygon;
    _meshGeneration = state.generation;
    _resting = false;
    _placedAt = Vec(nearest);
    _corridor->reset(polygon, nearest);
    GetTransform()->SetPosition(_placedAt);
    return true;
}

void NavMeshAgent::Refresh() {
    const long generation = Navigation::CurrentState().generation;
    if (generation != _meshGeneration) {
        // A new mesh: the old polygons mean nothing, so the agent finds its place and its way anew.
        _meshGeneration = generation;
        // The generation is already recorded, so a failed placement is not retried until the mesh
        // changes again, and the Refresh inside SetDestination does not come back into this
        // branch.
        _hasPath = false;
        _pathPending = false;
        if (!Place(Position())) {
            // The destination is kept, so a later mesh that has room for the agent can resume it.
            _polygon = 0;
            return;
        }
        if (_hasDestination) {
            // Cleared first so that a target the new mesh has no point near ends up dropped;
            // SetDestination sets it again on success.
            _hasDestination = false;
            SetDestination(_requested);
        }
    } else if (_polygon && Position() != _placedAt) {
        // Moved by hand: walk on from there.
        if (Place(Position()) && _hasDestination) _pathPending = true;
    }
}

void NavMeshAgent::PlanPath() {
    // Cleared before planning, so a plan that fails is not repeated on each step.
    _pathPending = false;
    _resting = false;
    Navigation::Mesh* mesh = CurrentMesh();
    const dtQueryFilter filter = Navigation::FilterFor(_areaMask);
    dtPolyRef polygons[MaxPathPolygons];
    int count = 0;
    const glm::vec3 start = Vec(_corridor->getPos());
    if (dtStatusFailed(mesh->query->findPath(_polygon, _destinationPolygon, &start.x, &_destination.x, &filter,
                                             polygons, &count, MaxPathPolygons)) ||
        count == 0) {
        _hasPath = false;
        _pathStatus = NavMeshPathStatus::PathInvalid;
        return;
    }
    glm::vec3 end = _destination;
    _pathStatus = NavMeshPathStatus::PathComplete;
    if (polygons[count - 1] != _destinationPolygon) {
        // Out of reach. Detour's path ends on the polygon whose way in lies nearest the destination;
        // the nearest reachable point may lie on a neighbour of it, so the path is planned anew to
        // the nearest point among the polygons around the destination that connect to that one.
        _pathStatus = NavMeshPathStatus::PathPartial;
        dtPolyRef best = polygons[count - 1];
        float closest[3];
        mesh->query->closestPointOnPoly(best, &_destination.x, closest, nullptr);
        end = Vec(closest);
        dtPolyRef around[MaxPathPolygons];
        int aroundCount = 0;
        // Only polygons touching this circle can hold a nearer point: with the end 3 units off,
        // the search reaches 3.01. It spreads from best through linked polygons, so whatever it
        // finds connects to the path.
        const float radius = FlatDistance(end, _destination) + 0.01f;
        if (dtStatusSucceed(mesh->query->findPolysAroundCircle(best, &_destination.x, radius, &filter, around, nullptr,
                                                               nullptr, &aroundCount, MaxPathPolygons))) {
            for (int i = 0; i < aroundCount; ++i) {
                float point[3];
                if (dtStatusFailed(mesh->query->closestPointOnPoly(around[i], &_destination.x, point, nullptr)))
                    continue;
                // The margin keeps rounding noise between neighbours that share an edge from
                // switching the polygon.
                if (FlatDistance(Vec(point), _destination) < FlatDistance(end, _destination) - 1e-4f) {
                    best = around[i];
                    end = Vec(point);
                }
            }
        }
        // The second path counts only if it ends on the chosen polygon, because the corridor's
        // target is a point on that polygon.
        if (best != polygons[count - 1] &&
            (dtStatusFailed(mesh->query->findPath(_polygon, best, &start.x, &end.x, &filter, polygons, &count,
                                                  MaxPathPolygons)) ||
             count == 0 || polygons[count - 1] != best)) {
            _hasPath = false;
            _pathStatus = NavMeshPathStatus::PathInvalid;
            return;
        }
    }
    // setCorridor sets the target and the polygons but not the position, so reset has to put the
    // start in first.
    _corridor->reset(_polygon, &start.x);
    _corridor->setCorridor(&end.x, polygons, count);
    _hasPath = true;
}

void NavMeshAgent::Step(float dt) {
    Refresh();
    if (!IsOnNavMesh()) {
        _velocity = glm::vec3(0);
        return;
    }
    if (_pathPending) PlanPath();
    // A step of no time keeps the velocity, so an agent goes on at its former speed after a pause;
    // a missing path or a stop clears it.
    if (!_hasPath || _isStopped || dt <= 0) {
        if (!_hasPath || _isStopped) _velocity = glm::vec3(0);
        return;
    }
    if (_resting) return;
    Navigation::Mesh* mesh = CurrentMesh();
    const dtQueryFilter filter = Navigation::FilterFor(_areaMask);
    float corners[MaxCorners * 3];
    unsigned char flags[MaxCorners];
    dtPolyRef cornerPolygons[MaxCorners];
    const int count = _corridor->findCorners(corners, flags, cornerPolygons, MaxCorners, mesh->query, &filter);
    const glm::vec3 position = Vec(_corridor->getPos());
    if (count == 0) {
        // Detour sees no corner within a hundredth of the end; the agent takes that last bit.
        _velocity = glm::vec3(0);
        // The polygon is compared as well as the position, since the corridor may pass to a
        // neighbour without the point moving, and the next step could then get further.
        const std::uint32_t polygon = _polygon;
        MoveTo(Vec(_corridor->getTarget()), *mesh, filter);
        // Where that took it nowhere, the next step would do the same.
        _resting = _placedAt == position && _polygon == polygon;
        return;
    }
    const bool endInSight = (flags[count - 1] & DT_STRAIGHTPATH_END) != 0;
    // Infinity while the end is out of sight, so the stopping distance can't be met by a partial
    // sum.
    float toEnd = std::numeric_limits<float>::infinity();
    if (endInSight) {
        toEnd = FlatDistance(position, Vec(corners));
        for (int i = 1; i < count; ++i) toEnd += FlatDistance(Vec(corners + (i - 1) * 3), Vec(corners + i * 3));
    }
    if (toEnd <= _stoppingDistance) {
        _velocity = glm::vec3(0);
        _resting = true;
        return;
    }

    glm::vec3 direction = Vec(corners) - position;
    direction.y = 0;
    const float toCorner = glm::length(direction);
    // Standing exactly on the corner gives no direction; dividing by zero would put NaN into the
    // velocity.
    direction = toCorner > 0 ? direction / toCorner : glm::vec3(0);
    // The braking cap is the speed from which the acceleration can just stop in the distance left:
    // with acceleration 8 and 0.25 units to go, sqrt(2 * 8 * 0.25) = 2. The root's argument is
    // positive because nearer agents have already returned above.
    float speed = std::max(_speed, 0.0f);
    // Brakes so as to come to rest at the end.
    if (_autoBraking && endInSight)
        speed = std::min(speed, std::sqrt(2.0f * std::max(_acceleration, 0.0f) * (toEnd - _stoppingDistance)));
    const glm::vec3 desired = direction * speed;
    glm::vec3 change = desired - _velocity;
    // Limits speeding up, slowing down and turning alike. With acceleration 8 and dt 0.02 the
    // velocity changes by at most 0.16 a step, so reaching 3.5 from rest takes 22 steps. The
    // division is reached only when changeLength is above zero.
    const float maxChange = std::max(_acceleration, 0.0f) * dt;
    const float changeLength = glm::length(change);
    if (changeLength > maxChange) change *= maxChange / changeLength;
    _velocity += change;

    glm::vec3 move = _velocity * dt;
    move.y = 0;
    // The last stretch ends at the end, never beyond it.
    const bool lastStretch = endInSight && count == 1;
    // Both lengths are flat, but the replaced move also takes in the corner's height, so the agent
    // lands on the end itself.
    if (lastStretch && glm::length(move) >= toCorner) {
        move = Vec(corners) - position;
        _velocity = glm::vec3(0);
    }
    MoveTo(position + move, *mesh, filter);
}

// The corridor slides the position along the mesh and drops polygons already passed, so the result
// may fall short of the point. Polygon, _placedAt and transform are all read back from it to stay
// in agreement.
void NavMeshAgent::MoveTo(const glm::vec3& point, Navigation::Mesh& mesh, const dtQueryFilter& filter) {
    _corridor->movePosition(&point.x, mesh.query, &filter);
    _polygon = _corridor->getFirstPoly();
    _placedAt = Vec(_corridor->getPos());
    GetTransform()->SetPosition(_placedAt);
}

void NavMeshAgent::OnEnable() {
    Navigation::State& state = Navigation::CurrentState();
    state.agents.push_back(this);
    // Recorded even when placing fails, so Refresh waits for another mesh rather than searching on
    // every step.
    _meshGeneration = state.generation;
    if (!Place(Position())) _polygon = 0;
}

void NavMeshAgent::OnDisable() {
    Navigation::State& state = Navigation::CurrentState();
    auto it = std::find(state.agents.begin(), state.agents.end(), this);
    if (it != state.agents.end()) {
        // Erasing would shift the entries under a loop that is walking the list, so during
        // stepping the slot is only emptied.
        if (state.stepping) {
            *it = nullptr;
        } else {
            state.agents.erase(it);
        }
    }
    // Runs while _polygon is still set, since ResetPath clears the corridor only then.
    ResetPath();
    _polygon = 0;
    _velocity = glm::vec3(0);
}

void NavMeshAgent::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "speed", _speed);
    reader.Read(fields, "acceleration", _acceleration);
    reader.Read(fields, "stoppingDistance", _stoppingDistance);
    reader.Read(fields, "autoBraking", _autoBraking);
    reader.Read(fields, "areaMask", _areaMask);
}

}  // namespace Engine
