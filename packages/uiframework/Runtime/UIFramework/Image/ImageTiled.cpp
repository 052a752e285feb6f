// The tiled layout of Image: the inner area repeated at its natural size, the borders tiled along
// the edges.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "Engine/Core/Debug.h"
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {
namespace {

// Four vertices a tile, and a mesh takes fewer than 65000.
constexpr double MaxTiles = 16250;
constexpr double MaxEdgeTiles = 16246;  // room left for the four corners
constexpr int64_t MaxVertexEstimate = 65000;

void LogTooManyTiles(Image& image) {
    Engine::Debug::LogError("Too many sprite tiles on Image \"" + image.Name() +
                                "\". The tile size will be increased. To remove the limit on the number of tiles, set "
                                "the Wrap mode to Repeat in the Image Import Settings",
                            &image);
}

}  // namespace

// Picks one of three ways: a single quad when the texture can repeat by itself, a grid of tiles
// for the centre, or tiles along the edges plus four corners. The last two are combined when there
// is a border and the centre is filled.
void Image::GenerateTiled() {
    const bool hasBorder = HasBorder() || _useCustomBorder;
    const glm::vec2 spriteSize = _sprite->Rect().Size();
    const glm::vec4 b = ActiveBorder();
    const float u = Ppu();
    // The tile is the sprite without its borders: 100 pixels with borders of 10 on both sides and
    // a Ppu() of 1 give 80. The unfitted border is used, so a small element does not change the
    // tile size.
    float tw = (spriteSize.x - b.x - b.z) / u;
    float th = (spriteSize.y - b.y - b.w) / u;

    const glm::vec4 o = _sprite->OuterUV();
    const glm::vec4 in = ActiveInnerUV();
    glm::vec2 uvMin(in.x, in.y), uvMax(in.z, in.w);
    float oxMin = o.x, oxMax = o.z, oyMin = o.y, oyMax = o.w;
    // Swapping the texture ends mirrors each tile while the positions below still run upwards.
    if (_flipX) {
        std::swap(uvMin.x, uvMax.x);
        std::swap(oxMin, oxMax);
    }
    if (_flipY) {
        std::swap(uvMin.y, uvMax.y);
        std::swap(oyMin, oyMax);
    }

    const Engine::Rect r = Rect();
    const glm::vec4 a = AdjustedBorder();
    const float xMin = _flipX ? a.z : a.x;
    const float xMax = r.width - (_flipX ? a.x : a.z);
    const float yMin = _flipY ? a.w : a.y;
    const float yMax = r.height - (_flipY ? a.y : a.w);
    // Positions are worked out from the rect's own corner; this offset is added only when a quad
    // is handed to the builder.
    const glm::vec2 corner(r.x, r.y);

    auto& vb = _runtime.vertexBuilder;
    vb.Clear();
    // When the borders use up the whole sprite there is no middle to repeat, so the tile takes the
    // size of the inner area and is stretched over it.
    if (tw <= 0) tw = xMax - xMin;
    if (th <= 0) th = yMax - yMin;

    const auto& texture = _sprite->Texture();
    // A packed sprite shares its texture, so coordinates past its tile would show its neighbours,
    // and a border needs texture parts of its own. Both cases go on to the tile grid.
    if (!hasBorder && !_sprite->Packed() && texture && texture->WrapMode() == Engine::TextureWrapMode::Repeat) {
        // The texture repeats by itself: one quad whose coordinates run past the tile.
        if (_fillCenter) {
            const glm::vec2 repeats((xMax - xMin) / tw, (yMax - yMin) / th);
            vb.AddQuad(corner + glm::vec2(xMin, yMin), corner + glm::vec2(xMax, yMax), _color, uvMin * repeats,
                       uvMax * repeats);
        }
        return;
    }

    // 64 bits, because the estimates multiply the counts: 40000 by 40000 tiles already mean 6.4
    // billion vertices.
    int64_t nW = 0, nH = 0;
    // Fewer tiles, stretched to fill the area.
    const auto refit = [&](double targetW, double targetH) {
        LogTooManyTiles(*this);
        nW = static_cast<int64_t>(std::floor(targetW));
        nH = static_cast<int64_t>(std::floor(targetH));
        // The count was rounded down, so the tile grows until that many fill the area exactly.
        tw = (xMax - xMin) / static_cast<float>(nW);
        th = (yMax - yMin) / static_cast<float>(nH);
    };
    if (_fillCenter || hasBorder) {
        // Rounded up so that a partial tile counts: an area of 250 with tiles of 100 needs 3, the
        // last one cut to 50.
        nW = static_cast<int64_t>(std::ceil((xMax - xMin) / tw));
        nH = static_cast<int64_t>(std::ceil((yMax - yMin) / th));
    }
    if (_fillCenter) {
        const int64_t estimate = hasBorder ? (nW + 2) * (nH + 2) * 4 : nW * nH * 4;
        if (estimate > MaxVertexEstimate) {
            const double ratio = hasBorder ? static_cast<double>(nW + 2) / static_cast<double>(nH + 2)
                                           : static_cast<double>(nW) / static_cast<double>(nH);
            // The two targets multiply to MaxTiles. For 200 by 200 tiles without a border both are
            // 127.47, rounded down to 127, which gives 64516 vertices. With a border, two rows and
            // two columns are taken off for the edges.
            const double targetW = std::sqrt(MaxTiles / ratio);
            const double border = hasBorder ? 2 : 0;
            refit(targetW - border, targetW * ratio - border);
        }
    } else if (hasBorder) {
        // Two columns of nH, two rows of nW and four corners, four vertices each: 3 by 2 tiles
        // make 14 quads and 56 vertices.
        const int64_t estimate = (nH + nW + 2) * 2 * 4;
        if (estimate > MaxVertexEstimate) {
            const double ratio = static_cast<double>(nW) / static_cast<double>(nH);
            // Makes both targets add up to half of MaxEdgeTiles, because each count is used on two
            // opposite edges.
            const double targetW = MaxEdgeTiles / (2 * (1 + ratio));
            refit(targetW, targetW * ratio);
        }
    } else {
        return;
    }

    // Row j's bottom and top, the last one cut at the area's edge with its texture cut alike.
    const auto row = [&](int64_t j, glm::vec2& clipped, float& y1, float& y2) {
        y1 = yMin + static_cast<float>(j) * th;
        y2 = yMin + static_cast<float>(j + 1) * th;
        if (y2 > yMax) {
            // Needs the uncut y2, so it comes before y2 is lowered. For a tile from 200 to 300 in
            // an area ending at 250, the texture stops halfway. An uncut row leaves clipped alone,
            // so the caller must start it at uvMax.
            clipped.y = uvMin.y + (uvMax.y - uvMin.y) * (yMax - y1) / (y2 - y1);
            y2 = yMax;
        }
    };
    const auto column = [&](int64_t i, glm::vec2& clipped, float& x1, float& x2) {
        x1 = xMin + static_cast<float>(i) * tw;
        x2 = xMin + static_cast<float>(i + 1) * tw;
        if (x2 > xMax) {
            clipped.x = uvMin.x + (uvMax.x - uvMin.x) * (xMax - x1) / (x2 - x1);
            x2 = xMax;
        }
    };
    const auto quad = [&](float x0, float y0, float x1, float y1, glm::vec2 t0, glm::vec2 t1) {
        vb.AddQuad(corner + glm::vec2(x0, y0), corner + glm::vec2(x1, y1), _color, t0, t1);
    };

    if (_fillCenter) {
        glm::vec2 clipped = uvMax;
        for (int64_t j = 0; j < nH; ++j) {
            float y1, y2;
            row(j, clipped, y1, y2);
            // The last column of the previous row may have cut x; without this reset the next
            // row's whole tiles would show a cut texture.
            clipped.x = uvMax.x;
            for (int64_t i = 0; i < nW; ++i) {
                float x1, x2;
                column(i, clipped, x1, x2);
                quad(x1, y1, x2, y2, uvMin, clipped);
            }
        }
    }
    if (!hasBorder) return;

    glm::vec2 clipped = uvMax;
    for (int64_t j = 0; j < nH; ++j) {
        float y1, y2;
        row(j, clipped, y1, y2);
        // Side pieces repeat along y with the tiles but take the border strip of the texture
        // across, once at the left and once at the right.
        quad(0, y1, xMin, y2, {oxMin, uvMin.y}, {uvMin.x, clipped.y});
        quad(xMax, y1, r.width, y2, {uvMax.x, uvMin.y}, {oxMax, clipped.y});
    }
    clipped = uvMax;
    for (int64_t i = 0; i < nW; ++i) {
        float x1, x2;
        column(i, clipped, x1, x2);
        quad(x1, 0, x2, yMin, {uvMin.x, oyMin}, {clipped.x, uvMin.y});
        quad(x1, yMax, x2, r.height, {uvMin.x, uvMax.y}, {clipped.x, oyMax});
    }
    // Corners are drawn once each at the fitted border size and are never tiled.
    quad(0, 0, xMin, yMin, {oxMin, oyMin}, {uvMin.x, uvMin.y});
    quad(xMax, 0, r.width, yMin, {uvMax.x, oyMin}, {oxMax, uvMin.y});
    quad(0, yMax, xMin, r.height, {oxMin, uvMax.y}, {uvMin.x, oyMax});
    quad(xMax, yMax, r.width, r.height, {uvMax.x, uvMax.y}, {oxMax, oyMax});
}

}  // namespace Brannock::UI
