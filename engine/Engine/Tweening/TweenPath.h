#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace Engine {

enum class PathType {
    Linear,      // straight between the points
    CatmullRom,  // a smooth curve through the points
    // After the first point, groups of three: two control points, then the point a segment ends at.
    CubicBezier,
};

// A path through points, walked at constant speed: PointAt(f) lies a fraction f of the path's
// length along it (f clamped to 0..1). The speed is kept by a table of the length walked at
// `resolution` samples per curved segment (a straight one needs one).
class TweenPath {
public:
    static constexpr int DefaultResolution = 32;

    // Throws std::invalid_argument for a Bezier path whose points do not form whole segments, and
    // for a resolution below 1.
    TweenPath(std::vector<glm::vec3> points, PathType type, int resolution = DefaultResolution);

    glm::vec3 PointAt(float fraction) const;
    float Length() const { return _table.empty() ? 0 : _table.back(); }

private:
    int SegmentCount() const;
    glm::vec3 SegmentPoint(int segment, float u) const;

    std::vector<glm::vec3> _points;
    PathType _type;
    int _samples = 1;           // per segment
    std::vector<float> _table;  // length walked at each sample
};

}  // namespace Engine
