// The filled layout of Image: a bar from a side or the centre, a rectangle shrinking in both axes,
// or a pie cut of a quarter, a half or a whole turn.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "UIFramework/Element/Image.h"

namespace Brannock::UI {
namespace {

using Quad = std::array<glm::vec3, 4>;

// The C++ remainder keeps the sign of its left side: -1 % 4 is -1, and adding 4 before the second
// remainder gives 3, a valid corner index.
int Mod4(int value) { return ((value % 4) + 4) % 4; }

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

// Moves the quad's corners so that it keeps the part of a quarter turn given by the angle's
// cosine and sine, measured from the corner.
void RadialCut(Quad& p, float c, float s, bool invert, int corner) {
    // The turn is centred on corner i0, and i2 lies opposite. Quads run bottom left, top left, top
    // right, bottom right, so for an even corner i1 is the vertical neighbour and i3 the
    // horizontal one; for an odd corner they swap, hence the two mirrored branches.
    const int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
    if (corner % 2 == 1) {
        // Dividing by the larger of the two finds where the ray meets the quad's outer edge. At
        // 22.5 degrees s/c is 0.414, so the ray leaves through the far vertical side at 0.414 of
        // the height. Without invert the part next to the horizontal edge is kept, with invert the
        // part next to the vertical edge.
        if (s > c) {
            c /= s;
            s = 1;
            if (invert) {
                p[i1].x = Lerp(p[i0].x, p[i2].x, c);
                p[i2].x = p[i1].x;
            }
        } else if (c > s) {
            s /= c;
            c = 1;
            if (!invert) {
                p[i2].y = Lerp(p[i0].y, p[i2].y, s);
                p[i3].y = p[i2].y;
            }
        } else {
            c = s = 1;
        }
        // This second step works on the axis the branch above left alone, so p[i2] still holds the
        // original value it reads.
        if (!invert) {
            p[i3].x = Lerp(p[i0].x, p[i2].x, c);
        } else {
            p[i1].y = Lerp(p[i0].y, p[i2].y, s);
        }
    } else {
        if (c > s) {
            s /= c;
            c = 1;
            if (!invert) {
                p[i1].y = Lerp(p[i0].y, p[i2].y, s);
                p[i2].y = p[i1].y;
            }
        } else if (s > c) {
            c /= s;
            s = 1;
            if (invert) {
                p[i2].x = Lerp(p[i0].x, p[i2].x, c);
                p[i3].x = p[i2].x;
            }
        } else {
            c = s = 1;
        }
        if (invert) {
            p[i3].y = Lerp(p[i0].y, p[i2].y, s);
        } else {
            p[i1].x = Lerp(p[i0].x, p[i2].x, c);
        }
    }
}

// False when nothing of the quad is left to draw.
bool RadialCut(Quad& xy, Quad& uv, float fill, bool invert, int corner) {
    if (fill < 0.001f) return false;
    corner = Mod4(corner);
    // Neighbours swap sides at odd corners, so flipping invert there keeps the turning direction
    // the same for all four corners.
    if (corner % 2 == 1) invert = !invert;
    // Only the plain case needs this shortcut. An inverted whole fill becomes amount 0, angle 0,
    // and that cut leaves the corners where they are.
    if (!invert && fill > 0.999f) return true;
    float amount = std::clamp(fill, 0.0f, 1.0f);
    if (invert) amount = 1 - amount;
    const float angle = amount * 1.5707964f;
    const float c = std::cos(angle), s = std::sin(angle);
    // Positions and texture coordinates get the same cut, so the picture is uncovered and not
    // squeezed into the remaining shape.
    RadialCut(xy, c, s, invert, corner);
    RadialCut(uv, c, s, invert, corner);
    return true;
}

// The corners of the part (fx, fy) of the rect (x, y, w, h), in quad order.
void SetQuad(Quad& q, float x, float y, float w, float h, glm::vec2 fx, glm::vec2 fy) {
    // Corners 0 and 1 share the left side, 2 and 3 the right, 0 and 3 the bottom, 1 and 2 the top.
    // RadialCut relies on this order.
    q[0].x = q[1].x = x + w * fx.x;
    q[2].x = q[3].x = x + w * fx.y;
    q[0].y = q[3].y = y + h * fy.x;
    q[1].y = q[2].y = y + h * fy.y;
    for (auto& v : q) v.z = 0;
}

}  // namespace

// Works in two steps: the first switch shortens the quad for bars and BothAxis, the second adds it
// or splits the full area for the radial methods. Needs a sprite to be set.
void Image::GenerateFilled() {
    auto& vb = _runtime.vertexBuilder;
    vb.Clear();
    const glm::vec4 d = DrawingDimensions(_preserveAspect);
    const glm::vec4 o = _sprite->OuterUV();
    float x0 = d.x, y0 = d.y, x1 = d.z, y1 = d.w;
    float tx0 = o.x, ty0 = o.y, tx1 = o.z, ty1 = o.w;
    const float w = x1 - x0, h = y1 - y0, wt = tx1 - tx0, ht = ty1 - ty0;
    const glm::vec2 pivot = Pivot();
    const float f = _fillAmount;

    switch (_fillMethod) {
        case FillMethod::BothAxis: {
            // Edges are measured from the local origin here, not from d, and x0 is the right edge.
            // With width 100, pivot 0.5, fill 0.5, coordinates 0 to 1 and no offset, x runs from
            // 25 to -25 and the texture from 0.75 to 0.25; both are reversed, so the picture is
            // not mirrored.
            const float a = f / 2, b = _fillAmountY / 2;
            const float gx = o.z * (0.5f - pivot.x), gy = o.w * (pivot.y - 0.5f);
            const float hx = std::abs(wt * 0.5f - wt * a), hy = std::abs(ht * 0.5f - ht * b);
            x0 = w * (a + gx);
            x1 = -w * (a - gx);
            y0 = h * (b - gy);
            y1 = -h * (b + gy);
            tx0 = o.z - hx - _fillOffsetX;
            tx1 = o.x + hx - _fillOffsetX;
            ty0 = o.w - hy - _fillOffsetY;
            ty1 = o.y + hy - _fillOffsetY;
            break;
        }
        case FillMethod::Horizontal:
            if (_fillOrigin == static_cast<int32_t>(OriginHorizontal::Left)) {
                // Position and texture end are cut by the same fraction: width 200 at fill 0.25
                // shows the first 50 units with the first quarter of the texture.
                x1 = x0 + w * f;
                tx1 = tx0 + wt * f;
            } else if (_fillOrigin == static_cast<int32_t>(OriginHorizontal::Right)) {
                x0 = x1 - w * f;
                tx0 = tx1 - wt * f;
            } else if (_fillOrigin == static_cast<int32_t>(OriginHorizontal::Center)) {
                const float c = o.z * (0.5f - pivot.x);
                const float e = std::abs(wt * 0.5f - wt * f * 0.5f);
                x0 = w * (f * 0.5f + c);
                x1 = -w * (f * 0.5f - c);
                tx0 = o.z - e - _fillOffsetX;
                tx1 = o.x + e - _fillOffsetX;
            } else {
                // The vertex builder was already cleared, so after this throw it holds no quad.
                throw std::out_of_range("Fill origin " + std::to_string(_fillOrigin) +
                                        " is not one of a horizontal fill's origins");
            }
            break;
        case FillMethod::Vertical:
            if (_fillOrigin == static_cast<int32_t>(OriginVertical::Top)) {
                y0 = y1 - h * f;
                ty0 = ty1 - ht * f;
            } else {
                // Any origin other than Top fills from the bottom; unlike the horizontal case,
                // nothing is thrown.
                y1 = y0 + h * f;
                ty1 = ty0 + ht * f;
            }
            break;
        default:
            break;
    }

    Quad xy{glm::vec3(x0, y0, 0), glm::vec3(x0, y1, 0), glm::vec3(x1, y1, 0), glm::vec3(x1, y0, 0)};
    Quad uv{glm::vec3(tx0, ty0, 0), glm::vec3(tx0, ty1, 0), glm::vec3(tx1, ty1, 0), glm::vec3(tx1, ty0, 0)};
    // A fill of one or more uses the single quad for every method, radial and unknown ones
    // included. For BothAxis the y fill is already worked into it.
    if (f >= 1) {
        vb.AddQuad(xy, _color, uv);
        return;
    }

    // The radial parts split the drawn area of step one, not a cut bar.
    x0 = d.x;
    y0 = d.y;
    tx0 = o.x;
    ty0 = o.y;
    switch (_fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical:
        case FillMethod::BothAxis:
            vb.AddQuad(xy, _color, uv);
            break;
        case FillMethod::Radial90:
            if (RadialCut(xy, uv, f, _fillClockwise, _fillOrigin)) vb.AddQuad(xy, _color, uv);
            break;
        case FillMethod::Radial180:
            // Each half is a quarter turn around the middle of the origin's side. Clockwise at
            // fill 0.75, side 0 gets 1.5 clamped to 1 and side 1 gets 0.5; the other direction
            // swaps the amounts.
            for (int side = 0; side < 2; ++side) {
                const int even = _fillOrigin > 1 ? 1 : 0;
                glm::vec2 fx, fy;
                if (_fillOrigin == 0 || _fillOrigin == 2) {
                    fy = {0, 1};
                    fx = side == even ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 1);
                } else {
                    fx = {0, 1};
                    fy = side == even ? glm::vec2(0.5f, 1) : glm::vec2(0, 0.5f);
                }
                // Both quads are rebuilt on each pass, because RadialCut moved their corners in
                // the last one.
                SetQuad(xy, x0, y0, w, h, fx, fy);
                SetQuad(uv, tx0, ty0, wt, ht, fx, fy);
                const float amount =
                    std::clamp(_fillClockwise ? f * 2 - static_cast<float>(side) : f * 2 - static_cast<float>(1 - side),
                               0.0f, 1.0f);
                if (RadialCut(xy, uv, amount, _fillClockwise, side + _fillOrigin + 3)) vb.AddQuad(xy, _color, uv);
            }
            break;
        case FillMethod::Radial360:
            for (int corner = 0; corner < 4; ++corner) {
                const glm::vec2 fx = corner < 2 ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 1);
                const glm::vec2 fy = corner == 0 || corner == 3 ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 1);
                SetQuad(xy, x0, y0, w, h, fx, fy);
                SetQuad(uv, tx0, ty0, wt, ht, fx, fy);
                // k is the quadrant's place in the clockwise order. At fill 0.6 from origin 0, the
                // amounts are 1, 1, 0.4 and 0, and the last quadrant adds no quad.
                const int k = Mod4(corner + _fillOrigin);
                const float amount = std::clamp(
                    _fillClockwise ? f * 4 - static_cast<float>(k) : f * 4 - static_cast<float>(3 - k), 0.0f, 1.0f);
                // corner + 2 is the quadrant's corner that touches the centre of the whole area,
                // the point all four cuts turn around.
                if (RadialCut(xy, uv, amount, _fillClockwise, corner + 2)) vb.AddQuad(xy, _color, uv);
            }
            break;
        default:  // an unknown method draws nothing
            break;
    }
}

}  // namespace Brannock::UI
