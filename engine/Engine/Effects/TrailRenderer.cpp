/*
 * Records the positions a trail has passed through, each with its time. Every renderer joins a
 * shared live list on construction and leaves it on destruction; SampleAll reads the clock once
 * and samples them all at that time.
 */
#include "Engine/Effects/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Effects/EffectsStep.h"
#include "Engine/Core/LiveList.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {
LiveList<TrailRenderer>& LiveTrails() {
    static LiveList<TrailRenderer> trails;
    return trails;
}
}  // namespace

TrailRenderer::TrailRenderer() {
    LiveTrails().Add(this);
    EnsureEffectsStep();
}

// The recorded points are not copied, so a copy starts with an empty trail.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other), _time(other._time), _emitting(other._emitting), _minVertexDistance(other._minVertexDistance) {
    LiveTrails().Add(this);
    EnsureEffectsStep();
}

TrailRenderer::~TrailRenderer() { LiveTrails().Remove(this); }

void TrailRenderer::Sample(double now) {
    // Expiry comes before the early return, so a trail that is disabled or not emitting still
    // fades out.
    std::erase_if(_points, [&](const Point& p) { return now - p.born >= _time; });
    SceneObject* object = GetSceneObject();
    if (!object || !Enabled() || !_emitting || !object->ActiveInHierarchy()) return;
    const glm::vec3 here = GetTransform()->Position();
    // Distance is measured from the last point kept, so slow movement adds up: with a minimum of
    // 0.5, two moves of 0.3 in one direction add a point on the second.
    if (_points.empty() || glm::distance(_points.back().position, here) >= _minVertexDistance)
        _points.push_back({here, now});
}

void TrailRenderer::SampleAll() {
    const double now = Time::ScaledTimeAsDouble();
    LiveTrails().ForEach([now](TrailRenderer* trail) { trail->Sample(now); });
}

void TrailRenderer::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Renderer::ReadFields(fields, reader);
    reader.Read(fields, "time", _time);
    reader.Read(fields, "emitting", _emitting);
    reader.Read(fields, "minVertexDistance", _minVertexDistance);
}

}  // namespace Engine
