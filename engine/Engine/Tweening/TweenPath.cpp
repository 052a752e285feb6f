/*
 * Turns a list of points into a curve that can be walked at constant speed. The constructor checks
 * the points and adds up the straight distances between samples into a table. PointAt looks a
 * length up in that table and hands the matching segment and parameter to SegmentPoint.
 */
#include "Engine/Tweening/TweenPath.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace Engine {

TweenPath::TweenPath(std::vector<glm::vec3> points, PathType type, int resolution)
    : _points(std::move(points)), _type(type) {
    if (_points.empty()) throw std::invalid_argument("A path needs at least one point.");
    if (_type == PathType::CubicBezier && (_points.size() - 1) % 3 != 0)
        throw std::invalid_argument("A Bezier path takes two control points and an end point per segment.");
    if (resolution < 1) throw std::invalid_argument("A path samples each segment at least once.");
    // Length grows evenly along a straight segment, so its two ends describe it exactly.
    _samples = _type == PathType::Linear ? 1 : resolution;
    const int segments = SegmentCount();
    _table.reserve(static_cast<std::size_t>(segments * _samples + 1));
    // Entry 0 is the start: 2 segments of 32 samples give 65 entries, with the joint at entry 32.
    _table.push_back(0);
    glm::vec3 last = _points.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= _samples; ++k) {
            const glm::vec3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(_samples));
            _table.push_back(_table.back() + glm::distance(last, p));
            last = p;
        }
    }
}

int TweenPath::SegmentCount() const {
    const int n = static_cast<int>(_points.size());
    return _type == PathType::CubicBezier ? (n - 1) / 3 : n - 1;
}

glm::vec3 TweenPath::SegmentPoint(int s, float u) const {
    const int n = static_cast<int>(_points.size());
    switch (_type) {
        case PathType::Linear: return _points[s] + (_points[s + 1] - _points[s]) * u;
        case PathType::CatmullRom: {
            // The ends repeat their point, so the curve starts and stops at them.
            const glm::vec3& p0 = _points[std::max(0, s - 1)];
            const glm::vec3& p1 = _points[s];
            const glm::vec3& p2 = _points[s + 1];
            const glm::vec3& p3 = _points[std::min(n - 1, s + 2)];
            const float u2 = u * u, u3 = u2 * u;
            return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                           (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
        }
        case PathType::CubicBezier: {
            // Neighbouring segments share a point: segment 1 reads points 3 to 6, and point 3 also
            // ended segment 0.
            const glm::vec3* p = &_points[static_cast<std::size_t>(3 * s)];
            const float v = 1 - u;
            return v * v * v * p[0] + 3 * v * v * u * p[1] + 3 * v * u * u * p[2] + u * u * u * p[3];
        }
    }
    return _points.front();
}

glm::vec3 TweenPath::PointAt(float fraction) const {
    const float total = Length();
    if (_table.size() < 2 || total <= 0) return _points.front();
    const float d = std::clamp(fraction, 0.0f, 1.0f) * total;
    auto it = std::upper_bound(_table.begin(), _table.end(), d);
    // On a linear path with table 0, 1, 4, fraction 0.5 gives d = 2, k = 1 and local = 1/3, which
    // is a third into segment 1. At fraction 1 the search runs off the table, and the upper limit
    // keeps k on the last span.
    const std::size_t k = std::min<std::size_t>(_table.size() - 2, static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - _table.begin() - 1)));
    const float span = _table[k + 1] - _table[k];
    const float local = span > 0 ? (d - _table[k]) / span : 0;
    const float at = (static_cast<float>(k) + local) / static_cast<float>(_samples);
    // At the path's end this stays on the last segment, with u = 1.
    const int segment = std::min(SegmentCount() - 1, static_cast<int>(at));
    return SegmentPoint(segment, at - static_cast<float>(segment));
}

}  // namespace Engine
