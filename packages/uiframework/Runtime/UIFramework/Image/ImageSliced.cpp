// The nine-slice layouts of Image: sliced and sliced-filled.
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {
namespace {

// Scales a pair of borders down to the span when together they are wider than it.
void FitPair(float& first, float& second, float span) {
    // The sum is taken before either border changes, so both shrink by the same factor: 30 and 10
    // in a span of 20 become 15 and 5. A zero sum is skipped, which avoids dividing by it.
    const float sum = first + second;
    if (sum != 0 && span < sum) {
        first *= span / sum;
        second *= span / sum;
    }
}

}  // namespace

// Ordered left, bottom, right, top, before the division by Ppu(). ActiveInnerUV must switch on the
// same flag, or the slice lines and the texture lines would belong to different borders.
glm::vec4 Image::ActiveBorder() const { return _useCustomBorder ? _customBorder : _sprite->Border(); }

glm::vec4 Image::ActiveInnerUV() const { return _useCustomBorder ? CustomInnerUV() : _sprite->InnerUV(); }

glm::vec4 Image::AdjustedBorder() {
    glm::vec4 a = ActiveBorder() / Ppu();
    // Against the pixel-adjusted rect, which has the element's own size: no rescale before fitting.
    const glm::vec2 size = Size();
    // Width and height are fitted separately, so an element that is only too narrow keeps its top
    // and bottom borders at full size.
    FitPair(a.x, a.z, size.x);
    FitPair(a.y, a.w, size.y);
    return a;
}

Image::SliceGrid Image::MakeSliceGrid() {
    const Engine::Rect r = Rect();
    const glm::vec4 o = _sprite->OuterUV();
    const glm::vec4 in = ActiveInnerUV();
    const glm::vec4 p = _sprite->Padding();
    const glm::vec4 a = AdjustedBorder();
    const float u = Ppu();
    SliceGrid g{};
    g.x[0] = p.x / u;
    g.x[1] = _flipX ? a.z : a.x;
    g.x[2] = r.width - (_flipX ? a.x : a.z);
    g.x[3] = r.width - p.z / u;
    g.y[0] = p.y / u;
    g.y[1] = _flipY ? a.w : a.y;
    g.y[2] = r.height - (_flipY ? a.y : a.w);
    g.y[3] = r.height - p.w / u;
    for (int i = 0; i < 4; ++i) {
        g.x[i] += r.x;
        g.y[i] += r.y;
    }
    const float us[4] = {o.x, in.x, in.z, o.z};
    const float vs[4] = {o.y, in.y, in.w, o.w};
    for (int i = 0; i < 4; ++i) {
        // A flip reads the texture lines backwards while positions stay ascending, so the picture
        // is mirrored but the quads keep their corner order.
        g.u[i] = us[_flipX ? 3 - i : i];
        g.v[i] = vs[_flipY ? 3 - i : i];
    }
    return g;
}

void Image::GenerateSliced() {
    if (!HasBorder() && !_useCustomBorder) {
        GenerateSpriteMesh();
        return;
    }
    const SliceGrid g = MakeSliceGrid();
    auto& vb = _runtime.vertexBuilder;
    vb.Clear();
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            // Column 1, row 1 is the centre; leaving it out gives eight quads, not nine.
            if (!_fillCenter && c == 1 && r == 1) continue;
            vb.AddQuad({g.x[c], g.y[r]}, {g.x[c + 1], g.y[r + 1]}, _color, {g.u[c], g.v[r]}, {g.u[c + 1], g.v[r + 1]});
        }
    }
}

void Image::GenerateSlicedFilled() {
    if (!HasBorder() && !_useCustomBorder) {
        GenerateSpriteMesh();
        return;
    }
    auto& vb = _runtime.vertexBuilder;
    vb.Clear();
    const SliceGrid g = MakeSliceGrid();
    const bool alongX = _fillDirection == FillDirection::Right || _fillDirection == FillDirection::Left;
    const float origin = alongX ? g.x[0] : g.y[0];
    const float span = alongX ? g.x[3] - g.x[0] : g.y[3] - g.y[0];
    // An empty span would divide by zero; with a factor of 1 every piece simply starts and ends at
    // 0.
    const float k = span > 0 ? 1 / span : 1;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            if (!_fillCenter && c == 1 && r == 1) continue;
            float s = 0, e = 0;
            // s and e are the piece's start and end along the fill direction, as fractions of the
            // span. Left and Down subtract from 1, so the piece at the far edge comes first.
            switch (_fillDirection) {
                case FillDirection::Right:
                    s = k * (g.x[c] - origin);
                    e = k * (g.x[c + 1] - origin);
                    break;
                case FillDirection::Left:
                    s = 1 - k * (g.x[c + 1] - origin);
                    e = 1 - k * (g.x[c] - origin);
                    break;
                case FillDirection::Up:
                    s = k * (g.y[r] - origin);
                    e = k * (g.y[r + 1] - origin);
                    break;
                case FillDirection::Down:
                    s = 1 - k * (g.y[r + 1] - origin);
                    e = 1 - k * (g.y[r] - origin);
                    break;
                default:  // no direction: every piece whole
                    break;
            }
            if (s >= _fillAmount) continue;
            AddFilledPiece({g.x[c], g.y[r], g.x[c + 1], g.y[r + 1]}, {g.u[c], g.v[r], g.u[c + 1], g.v[r + 1]},
                           (_fillAmount - s) / (e - s));
        }
    }
}

void Image::AddFilledPiece(glm::vec4 rect, glm::vec4 uv, float fraction) {
    if (_fillAmount < 0.001f) return;
    // The edge where the fill starts stays fixed and the opposite one moves, with the texture cut
    // by the same fraction.
    if (fraction < 1) {  // false for a fraction that is not a number: the piece stays whole
        switch (_fillDirection) {
            case FillDirection::Right:
                rect.z = rect.x + (rect.z - rect.x) * fraction;
                uv.z = uv.x + (uv.z - uv.x) * fraction;
                break;
            case FillDirection::Left:
                rect.x = rect.z - (rect.z - rect.x) * fraction;
                uv.x = uv.z - (uv.z - uv.x) * fraction;
                break;
            case FillDirection::Down:
                rect.y = rect.w - (rect.w - rect.y) * fraction;
                uv.y = uv.w - (uv.w - uv.y) * fraction;
                break;
            default:
                rect.w = rect.y + (rect.w - rect.y) * fraction;
                uv.w = uv.y + (uv.w - uv.y) * fraction;
                break;
        }
    }
    auto& vb = _runtime.vertexBuilder;
    // Read before the vertices are added, since the triangle indices count from the first of these
    // four. The two triangles share the diagonal n to n + 2.
    const int n = vb.VertexCount();
    vb.AddVert({rect.x, rect.y, 0}, _color, {uv.x, uv.y});
    vb.AddVert({rect.x, rect.w, 0}, _color, {uv.x, uv.w});
    vb.AddVert({rect.z, rect.w, 0}, _color, {uv.z, uv.w});
    vb.AddVert({rect.z, rect.y, 0}, _color, {uv.z, uv.y});
    vb.AddTriangle(n, n + 1, n + 2);
    vb.AddTriangle(n + 2, n + 3, n);
}

}  // namespace Brannock::UI
