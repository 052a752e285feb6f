#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "UIFramework/Utilities/HashCode.h"

namespace Brannock::UI {

// The anchors of a rect node: a minimum and a maximum fraction of the parent's rect per axis,
// with the sixteen usual presets. Equality compares hash codes, not the floats themselves.
class Anchors {
public:
    // One axis.
    class Anchor {
    public:
        constexpr Anchor(float min, float max) : _min(min), _max(max) {}
        // The value for both.
        explicit constexpr Anchor(float value) : _min(value), _max(value) {}
        // x is the minimum, y the maximum.
        constexpr Anchor(const glm::vec2& v) : _min(v.x), _max(v.y) {}  // NOLINT: conversion
        constexpr operator glm::vec2() const { return {_min, _max}; }   // NOLINT: conversion

        constexpr float Min() const { return _min; }
        constexpr float Max() const { return _max; }

        // hash(Min) xor (hash(Max) shifted left by 2).
        int32_t GetHashCode() const {
            return HashCode::OfFloat(_min) ^ static_cast<int32_t>(static_cast<uint32_t>(HashCode::OfFloat(_max)) << 2);
        }
        bool operator==(const Anchor& o) const { return GetHashCode() == o.GetHashCode(); }
        bool operator!=(const Anchor& o) const { return !(*this == o); }

        static const Anchor Stretch;
        static const Anchor Left;
        static const Anchor Center;
        static const Anchor Right;
        static const Anchor Bottom;
        static const Anchor Middle;
        static const Anchor Top;

    private:
        float _min;
        float _max;
    };

    constexpr Anchors(const Anchor& horizontal, const Anchor& vertical)
        : _horizontal(horizontal), _vertical(vertical) {}
    // The same (min, max) for both axes.
    constexpr Anchors(float min, float max) : _horizontal(min, max), _vertical(min, max) {}
    // A point: both anchors of x at x, both of y at y.
    explicit constexpr Anchors(const glm::vec2& point) : _horizontal(point.x), _vertical(point.y) {}

    // The four-float forms, named apart because they share one signature.
    static constexpr Anchors FromVerticalHorizontal(float verticalMin, float verticalMax, float horizontalMin,
                                                    float horizontalMax) {
        return Anchors(Anchor(horizontalMin, horizontalMax), Anchor(verticalMin, verticalMax));
    }
    static constexpr Anchors FromAxes(float minX, float maxX, float minY, float maxY) {
        return Anchors(Anchor(minX, maxX), Anchor(minY, maxY));
    }
    static constexpr Anchors FromMinMax(float minX, float minY, float maxX, float maxY) {
        return Anchors(Anchor(minX, maxX), Anchor(minY, maxY));
    }
    static constexpr Anchors FromMinMax(const glm::vec2& min, const glm::vec2& max) {
        return FromMinMax(min.x, min.y, max.x, max.y);
    }

    constexpr const Anchor& HorizontalAnchor() const { return _horizontal; }
    constexpr const Anchor& VerticalAnchor() const { return _vertical; }
    // (horizontal Min, vertical Min) and (horizontal Max, vertical Max).
    constexpr glm::vec2 Min() const { return {_horizontal.Min(), _vertical.Min()}; }
    constexpr glm::vec2 Max() const { return {_horizontal.Max(), _vertical.Max()}; }

    // The base library's two-value combination of the horizontal and the vertical hash.
    int32_t GetHashCode() const { return HashCode::Combine(_horizontal.GetHashCode(), _vertical.GetHashCode()); }
    // Both axes equal.
    bool operator==(const Anchors& o) const { return _horizontal == o._horizontal && _vertical == o._vertical; }
    bool operator!=(const Anchors& o) const { return !(*this == o); }
    // The object-equality form: equal hash codes.
    bool Equals(const Anchors& o) const { return GetHashCode() == o.GetHashCode(); }

    // Vertical part first in the name, horizontal second.
    static const Anchors BothStretch;
    static const Anchors StretchLeft;
    static const Anchors StretchCenter;
    static const Anchors StretchRight;
    static const Anchors BottomStretch;
    static const Anchors BottomLeft;
    static const Anchors BottomCenter;
    static const Anchors BottomRight;
    static const Anchors MiddleStretch;
    static const Anchors MiddleLeft;
    static const Anchors MiddleCenter;
    static const Anchors MiddleRight;
    static const Anchors TopStretch;
    static const Anchors TopLeft;
    static const Anchors TopCenter;
    static const Anchors TopRight;

private:
    Anchor _horizontal;
    Anchor _vertical;
};

inline const Anchors::Anchor Anchors::Anchor::Stretch{0, 1};
inline const Anchors::Anchor Anchors::Anchor::Left{0, 0};
inline const Anchors::Anchor Anchors::Anchor::Center{0.5f, 0.5f};
inline const Anchors::Anchor Anchors::Anchor::Right{1, 1};
inline const Anchors::Anchor Anchors::Anchor::Bottom{0, 0};
inline const Anchors::Anchor Anchors::Anchor::Middle{0.5f, 0.5f};
inline const Anchors::Anchor Anchors::Anchor::Top{1, 1};

inline const Anchors Anchors::BothStretch{Anchor::Stretch, Anchor::Stretch};
inline const Anchors Anchors::StretchLeft{Anchor::Left, Anchor::Stretch};
inline const Anchors Anchors::StretchCenter{Anchor::Center, Anchor::Stretch};
inline const Anchors Anchors::StretchRight{Anchor::Right, Anchor::Stretch};
inline const Anchors Anchors::BottomStretch{Anchor::Stretch, Anchor::Bottom};
inline const Anchors Anchors::BottomLeft{Anchor::Left, Anchor::Bottom};
inline const Anchors Anchors::BottomCenter{Anchor::Center, Anchor::Bottom};
inline const Anchors Anchors::BottomRight{Anchor::Right, Anchor::Bottom};
inline const Anchors Anchors::MiddleStretch{Anchor::Stretch, Anchor::Middle};
inline const Anchors Anchors::MiddleLeft{Anchor::Left, Anchor::Middle};
inline const Anchors Anchors::MiddleCenter{Anchor::Center, Anchor::Middle};
inline const Anchors Anchors::MiddleRight{Anchor::Right, Anchor::Middle};
inline const Anchors Anchors::TopStretch{Anchor::Stretch, Anchor::Top};
inline const Anchors Anchors::TopLeft{Anchor::Left, Anchor::Top};
inline const Anchors Anchors::TopCenter{Anchor::Center, Anchor::Top};
inline const Anchors Anchors::TopRight{Anchor::Right, Anchor::Top};

}  // namespace Brannock::UI
