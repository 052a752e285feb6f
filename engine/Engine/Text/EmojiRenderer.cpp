/*
 * Draws one emoji into a caller's RGBA buffer through FreeType. The face is opened on the first
 * call that needs it, and the outcome, good or bad, is kept for later calls. Rendering clears the
 * pixels, walks the text until a code point yields a bitmap, then scales that bitmap with a box
 * filter, undoes the premultiplied alpha and flips the rows. Each early exit after the clear
 * therefore leaves a fully transparent picture.
 */
#include "Engine/Text/EmojiRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Text/FontFiles.h"
#include "Engine/Text/Unicode.h"

namespace Engine {

namespace {

// Owns both FreeType handles, so it can't be copied: two copies would free them twice. The face
// goes before the library it was opened from.
struct EmojiFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool tried = false;

    EmojiFace() = default;
    EmojiFace(const EmojiFace&) = delete;
    EmojiFace& operator=(const EmojiFace&) = delete;
    ~EmojiFace() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Null when the font is not installed (warned about once).
    FT_Face Get() {
        if (tried) return face;
        // Set before the attempt, so a failure is remembered too: later calls return the null face
        // without another disk search or warning.
        tried = true;
        const auto path = FontFiles::Find(EmojiRenderer::FontFileName);
        if (!path.empty() && FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path.c_str(), 0, &face) == 0) {
            // A colour bitmap font has fixed strikes; take the largest.
            if (face->num_fixed_sizes > 0) {
                int best = 0;
                for (int i = 1; i < face->num_fixed_sizes; ++i) {
                    if (face->available_sizes[i].height > face->available_sizes[best].height) best = i;
                }
                FT_Select_Size(face, best);
            } else {
                // An outline font has no strikes and needs a size before any glyph loads; width 0
                // means the same as the height.
                FT_Set_Pixel_Sizes(face, 0, 128);
            }
            return face;
        }
        if (face) FT_Done_Face(face);
        face = nullptr;
        Debug::LogWarning(FontFiles::NotFoundMessage("Noto Color Emoji", {EmojiRenderer::FontFileName}) +
                          "; emoji are drawn transparent");
        return nullptr;
    }
};

HostLocal<EmojiFace> s_face;

bool IsJoinerOrSelector(char32_t cp) { return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F); }

}  // namespace

int EmojiRenderer::Render(std::u16string_view text, std::span<std::uint8_t> buffer, int width, int height, bool) {
    if (width < 1 || height < 1) return 0;
    // Widened before multiplying, so large dimensions don't overflow int.
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (buffer.size() < size) throw std::invalid_argument("buffer");
    std::fill(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size), std::uint8_t{0});

    FT_Face face = s_face.Get().Get();
    if (!face) return 0;

    for (std::size_t i = 0; i < text.size();) {
        const Unicode::CodePoint cp = Unicode::CodePointAt(text, i);
        i += static_cast<std::size_t>(cp.length);
        if (IsJoinerOrSelector(cp.value)) continue;
        const FT_UInt index = FT_Get_Char_Index(face, cp.value);
        // Index 0 means the font lacks the code point; that or a failed load moves on to the next
        // one.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        if (bitmap.width == 0 || bitmap.rows == 0) continue;

        const int bw = static_cast<int>(bitmap.width), bh = static_cast<int>(bitmap.rows);
        // The smaller ratio keeps the whole glyph inside. A 136 x 128 bitmap in a 64 x 64 buffer
        // scales by 0.47 to 64 x 60, and y0 = 2 centres it.
        const float scale = std::min(static_cast<float>(width) / static_cast<float>(bw),
                                     static_cast<float>(height) / static_cast<float>(bh));
        const int dw = std::max(1, static_cast<int>(std::lround(static_cast<float>(bw) * scale)));
        const int dh = std::max(1, static_cast<int>(std::lround(static_cast<float>(bh) * scale)));
        const int x0 = (width - dw) / 2, y0 = (height - dh) / 2;
        for (int y = 0; y < dh; ++y) {
            // Box filter over the source pixels that fall in this destination pixel.
            const int sy0 = y * bh / dh, sy1 = std::max(sy0 + 1, (y + 1) * bh / dh);
            for (int x = 0; x < dw; ++x) {
                // Integer division shares out the source columns without gaps: 136 into 64 gives
                // 0-1 for x = 0, 2-3 for x = 1 and 14-16 for x = 7. The max keeps at least one
                // column when the glyph is enlarged.
                const int sx0 = x * bw / dw, sx1 = std::max(sx0 + 1, (x + 1) * bw / dw);
                float r = 0, g = 0, b = 0, a = 0;
                for (int sy = sy0; sy < sy1; ++sy) {
                    // Rows are stepped by pitch, since a row may take more bytes than its pixels.
                    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(sy) * bitmap.pitch;
                    for (int sx = sx0; sx < sx1; ++sx) {
                        if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
                            const unsigned char* p = row + sx * 4;  // premultiplied B, G, R, A
                            b += p[0];
                            g += p[1];
                            r += p[2];
                            a += p[3];
                        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                            a += row[sx];
                        }
                    }
                }
                const float n = static_cast<float>((sy1 - sy0) * (sx1 - sx0));
                // Must come before the lambda, which captures the averaged alpha by value; the
                // colour sums are still undivided and are divided by n inside it.
                a /= n;
                // Back from premultiplied; a grey coverage bitmap draws black.
                const auto channel = [a, n](float premultiplied) {
                    // With n = 4, a red sum of 200 and an average alpha of 100, red is 50 * 255 /
                    // 100 = 127. Zero alpha is caught first to avoid dividing by it.
                    return a <= 0 ? std::uint8_t{0}
                                  : static_cast<std::uint8_t>(std::clamp(premultiplied / n * 255.0f / a, 0.0f, 255.0f));
                };
                // The glyph's top row goes to the highest texture row.
                const int ty = height - 1 - (y0 + y);
                std::uint8_t* out = buffer.data() + (static_cast<std::size_t>(ty) * width + (x0 + x)) * 4;
                out[0] = channel(r);
                out[1] = channel(g);
                out[2] = channel(b);
                out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 255.0f)));
            }
        }
        // Counts just the code point drawn: 2 for a surrogate pair, 1 otherwise.
        return cp.length;
    }
    return 0;
}

}  // namespace Engine
