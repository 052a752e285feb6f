#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Rendering/Renderer.h"

namespace Engine {

// The trail an object leaves: while enabled and emitting, its world position is recorded each
// frame it has moved at least the minimum vertex distance, and a point fades out after the trail's
// time. Nothing is drawn.
class TrailRenderer final : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)

public:
    TrailRenderer();
    TrailRenderer(const TrailRenderer& other);
    ~TrailRenderer() override;

    // Seconds a point lasts.
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }

    int PositionCount() const { return static_cast<int>(_points.size()); }
    glm::vec3 GetPosition(int index) const { return _points.at(static_cast<size_t>(index)).position; }
    // Drops every point.
    void Clear() { _points.clear(); }

    // Fields (besides the renderer's): time, emitting, minVertexDistance.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    // The effects' step: every live trail ages its points and records where its object is.
    static void SampleAll();

private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    void Sample(double now);

    float _time = 5;
    bool _emitting = true;
    float _minVertexDistance = 0.1f;
    std::vector<Point> _points;
};

}  // namespace Engine
