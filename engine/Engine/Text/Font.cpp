/*
 * Renders glyphs with FreeType and packs them into a growing atlas. A request renders each new
 * character to its own bitmap, places it on a shelf and records it under a key of character, size
 * and style; lookups then only read that record. When a glyph doesn't fit, the atlas is enlarged
 * and repacked from the kept bitmaps, and at the largest size it is emptied and the request starts
 * again. Listeners hear of this once, after the request is done. Fonts found by name are cached,
 * while those made directly from files are not.
 */
#include "Engine/Text/Font.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "Engine/Core/HostLocal.h"
#include "Engine/Text/FontFiles.h"

namespace Engine {

namespace {

// The limit for each side of the atlas, in pixels.
constexpr int kMaxAtlasSize = 4096;
// Blank pixels kept to the right of and above each glyph, so that neighbours don't touch.
constexpr int kPadding = 1;

struct BuiltinFont {
    const char* name;
    const char* family;
    // In the order of the FontStyle values, which index it.
    std::array<const char*, 4> files;
};

constexpr BuiltinFont kArial{"Arial.ttf",
                             "Liberation Sans",
                             {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
                              "LiberationSans-BoldItalic.ttf"}};
constexpr BuiltinFont kFallback{"DejaVuSans.ttf",
                                "DejaVu Sans",
                                {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                 "DejaVuSans-BoldOblique.ttf"}};

// Also holds the single-file fonts that Load finds, keyed by the name asked for.
struct BuiltinCache {
    std::map<std::string, std::shared_ptr<Font>> fonts;
};
HostLocal<BuiltinCache> s_builtins;

// The paths of a built-in font's style files, or an empty normal path when it is not installed.
std::array<std::filesystem::path, 4> FindFiles(const BuiltinFont& font) {
    std::array<std::filesystem::path, 4> paths;
    for (std::size_t i = 0; i < 4; ++i) paths[i] = FontFiles::Find(font.files[i]);
    return paths;
}

std::string MissingMessage(const BuiltinFont& font) {
    return FontFiles::NotFoundMessage(std::string(font.name) + "' as '" + font.family,
                                      {font.files.begin(), font.files.end()});
}

}  // namespace

// One FreeType library with a face per style, indexed by FontStyle. A null entry is a style
// without a file of its own. The faces are released before the library that made them.
struct Font::Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, 4> faces{};
    // The pixel size last set on each face; 0 until one is set.
    std::array<int, 4> currentSize{};

    ~Faces() {
        for (FT_Face face : faces) {
            if (face) FT_Done_Face(face);
        }
        if (library) FT_Done_FreeType(library);
    }
    FT_Face Face(FontStyle style) {
        FT_Face face = faces[static_cast<std::size_t>(style)];
        return face ? face : faces[0];
    }
    // Resolves a missing style to the normal face just as Face does, so the remembered size
    // belongs to the face really used. Without that, a bold request could resize the normal face
    // while its record still showed the old size.
    bool SetSize(FontStyle style, int size) {
        const auto i = faces[static_cast<std::size_t>(style)] ? static_cast<std::size_t>(style) : 0;
        if (currentSize[i] == size) return true;
        if (FT_Set_Pixel_Sizes(faces[i], 0, static_cast<FT_UInt>(size)) != 0) return false;
        currentSize[i] = size;
        return true;
    }
};

// Keeps each glyph's bitmap along with its metrics, so a repack needs no new rendering.
struct Font::GlyphMap {
    std::unordered_map<std::uint64_t, Glyph> map;
};

std::shared_ptr<Font> Font::GetBuiltinResource(const std::string& name) {
    auto& cache = s_builtins.Get().fonts;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    if (name != kArial.name) throw std::invalid_argument("Font '" + name + "' is not a built-in font");
    auto files = FindFiles(kArial);
    if (files[0].empty()) throw std::invalid_argument(MissingMessage(kArial));
    auto font = FromFiles(name, files);
    cache.emplace(name, font);
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& name) {
    // Built-in names go first because they bring four style files; a name found on the search
    // paths fills only the normal slot.
    if (name == kArial.name) return GetBuiltinResource(name);
    if (name == kFallback.name) return BuiltinFallback();
    auto& cache = s_builtins.Get().fonts;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::filesystem::path file = FontFiles::Find(name);
    if (file.empty()) throw std::invalid_argument(FontFiles::NotFoundMessage(name, {name}));
    // Nothing is cached when this throws, so a later call tries again.
    auto font = FromFiles(name, {file, {}, {}, {}});
    cache.emplace(name, font);
    return font;
}

std::shared_ptr<Font> Font::BuiltinFallback() {
    auto& cache = s_builtins.Get().fonts;
    if (auto it = cache.find(kFallback.name); it != cache.end()) return it->second;
    auto files = FindFiles(kFallback);
    if (files[0].empty()) throw std::runtime_error(MissingMessage(kFallback));
    auto font = FromFiles(kFallback.name, files);
    cache.emplace(kFallback.name, font);
    return font;
}

std::shared_ptr<Font> Font::FromFiles(std::string name, const std::array<std::filesystem::path, 4>& files) {
    auto faces = std::make_unique<Faces>();
    if (FT_Init_FreeType(&faces->library) != 0) throw std::runtime_error("FreeType could not be initialised");
    for (std::size_t i = 0; i < 4; ++i) {
        if (files[i].empty()) continue;
        // An unreadable bold or italic file is tolerated and falls back to the normal face; an
        // unreadable normal file is an error. On a throw, faces frees whatever was opened so far.
        if (FT_New_Face(faces->library, files[i].c_str(), 0, &faces->faces[i]) != 0) {
            faces->faces[i] = nullptr;
            if (i == 0) throw std::runtime_error("Font '" + name + "': cannot read " + files[i].string());
        }
    }
    if (!faces->faces[0]) throw std::runtime_error("Font '" + name + "' has no normal style file");
    return std::shared_ptr<Font>(new Font(std::move(name), std::move(faces)));
}

Font::Font(std::string name, std::unique_ptr<Faces> faces)
    : _name(std::move(name)), _faces(std::move(faces)), _glyphs(std::make_unique<GlyphMap>()) {
    _atlas.assign(static_cast<std::size_t>(_atlasWidth) * _atlasHeight, 0);
    _texture = std::make_shared<Engine::Texture>(_name + " Atlas", _atlasWidth, _atlasHeight);
    if (_faces->SetSize(FontStyle::Normal, MetricsSize)) {
        const FT_Size_Metrics& m = _faces->faces[0]->size->metrics;
        // FreeType gives these in 1/64 pixel: a height of 1184 is 18.5 and rounds to 19. Both
        // metrics stay 0 if the size can't be set.
        _lineHeight = static_cast<int>(std::lround(static_cast<double>(m.height) / 64.0));
        _ascent = static_cast<int>(std::lround(static_cast<double>(m.ascender) / 64.0));
    }
}

// Defined here because Faces and GlyphMap are incomplete types in the header.
Font::~Font() = default;

// The character takes bits 0-15, the style starts at bit 16 and the size at bit 24, so they can't
// overlap. 'A' at size 16 in bold is 0x10010041.
std::uint64_t Font::Key(char16_t ch, int size, FontStyle style) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size)) << 24) |
           (static_cast<std::uint64_t>(style) << 16) | ch;
}

bool Font::HasCharacter(char16_t ch) const {
    if (ch < 0x20) return true;
    return FT_Get_Char_Index(_faces->faces[0], ch) != 0;
}

// Fills the metrics and bitmap but not the atlas position, which Place sets. False means the
// character can't be drawn at this size and style.
bool Font::Render(char16_t ch, int size, FontStyle style, Glyph& glyph) {
    glyph = Glyph{};
    glyph.info.index = ch;
    glyph.info.size = size;
    glyph.info.style = style;
    if (ch < 0x20) return true;  // control characters take no room
    FT_Face face = _faces->Face(style);
    const FT_UInt index = FT_Get_Char_Index(face, ch);
    // The size must be set on the face before the glyph is loaded from it.
    if (index == 0 || !_faces->SetSize(style, size)) return false;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Rounds 1/64 pixels to whole ones: 597 becomes 629 >> 6 = 9.
    glyph.info.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.info.minX = slot->bitmap_left;
    glyph.info.maxX = slot->bitmap_left + static_cast<int>(bitmap.width);
    glyph.info.maxY = slot->bitmap_top;
    // Negative when the glyph reaches below the baseline: a top of 9 with 12 rows gives -3.
    glyph.info.minY = slot->bitmap_top - static_cast<int>(bitmap.rows);
    glyph.info.glyphWidth = static_cast<int>(bitmap.width);
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    // Copied tightly packed, because the slot's bitmap is overwritten by the next glyph loaded.
    glyph.bitmap.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + glyph.width, glyph.bitmap.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width);
    }
    return true;
}

// Packs glyphs left to right on shelves stacked from the bottom. An empty glyph, such as a space,
// succeeds without taking room.
bool Font::Place(Glyph& glyph) {
    if (glyph.width == 0 || glyph.height == 0) return true;
    const int w = glyph.width + kPadding, h = glyph.height + kPadding;
    if (w > _atlasWidth) return false;
    // At width 256 with _shelfX at 250, a glyph needing 11 pixels opens a new shelf above the
    // tallest glyph of this one.
    if (_shelfX + w > _atlasWidth) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + h > _atlasHeight) return false;
    glyph.x = _shelfX;
    glyph.y = _shelfY;
    _shelfX += w;
    _shelfHeight = std::max(_shelfHeight, h);
    const float W = static_cast<float>(_atlasWidth), H = static_cast<float>(_atlasHeight);
    // Corners are fractions of the current atlas size, so they hold only until the next repack.
    const float x0 = static_cast<float>(glyph.x) / W, x1 = static_cast<float>(glyph.x + glyph.width) / W;
    const float y0 = static_cast<float>(glyph.y) / H, y1 = static_cast<float>(glyph.y + glyph.height) / H;
    glyph.info.uvTopLeft = {x0, y1};
    glyph.info.uvTopRight = {x1, y1};
    glyph.info.uvBottomRight = {x1, y0};
    glyph.info.uvBottomLeft = {x0, y0};
    Blit(glyph);
    return true;
}

void Font::Blit(const Glyph& glyph) {
    for (int row = 0; row < glyph.height; ++row) {
        // Turns the bitmap's top-down rows into the atlas's bottom-up ones: with y = 10 and height
        // 12, row 0 goes to atlas row 21 and row 11 to row 10.
        const int atlasRow = glyph.y + glyph.height - 1 - row;
        std::copy_n(glyph.bitmap.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width, glyph.width,
                    _atlas.begin() + static_cast<std::ptrdiff_t>(atlasRow) * _atlasWidth + glyph.x);
    }
}

// Starts an empty atlas and texture of the given size and places the recorded glyphs again in
// their first order. Each key in _order must be in the map, or at() throws.
void Font::Repack(int width, int height) {
    _atlasWidth = width;
    _atlasHeight = height;
    _atlas.assign(static_cast<std::size_t>(width) * height, 0);
    _shelfX = _shelfY = _shelfHeight = 0;
    _texture = std::make_shared<Engine::Texture>(_name + " Atlas", width, height);
    for (std::uint64_t key : _order) Place(_glyphs->map.at(key));
}

void Font::RequestCharactersInTexture(std::u16string_view chars, int size, FontStyle style) {
    if (size < 1) return;
    bool rebuilt = false;
    bool emptied = false;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::uint64_t key = Key(chars[i], size, style);
        // Skips repeats within chars as well as glyphs from earlier requests.
        if (_glyphs->map.contains(key)) continue;
        Glyph glyph;
        if (!Render(chars[i], size, style, glyph)) continue;
        bool placed = Place(glyph);
        while (!placed && (_atlasWidth < kMaxAtlasSize || _atlasHeight < kMaxAtlasSize)) {
            // Grow the smaller side first, keeping the atlas square or twice as wide.
            rebuilt = true;
            // The sizes run 256 x 256, 512 x 256, 512 x 512 and so on up to 4096 x 4096. The new
            // glyph isn't in _order yet, so it is placed separately after each repack.
            if (_atlasHeight < _atlasWidth) Repack(_atlasWidth, _atlasHeight * 2);
            else Repack(_atlasWidth * 2, _atlasHeight);
            placed = Place(glyph);
        }
        if (!placed) {
            if (emptied) continue;  // larger than the largest atlas
            // Full at its largest: start over with only this request's characters.
            rebuilt = emptied = true;
            // Both containers are emptied before Repack, which then only clears the pixels and
            // makes a new texture.
            _glyphs->map.clear();
            _order.clear();
            Repack(_atlasWidth, _atlasHeight);
            // The loop's increment wraps this to 0, so characters already handled in this call are
            // rendered again. The emptied flag allows one such restart per call, which keeps the
            // loop finite.
            i = static_cast<std::size_t>(-1);
            continue;
        }
        _order.push_back(key);
        _glyphs->map.emplace(key, std::move(glyph));
    }
    // Raised after the loop, so handlers see the finished atlas and final corners.
    if (rebuilt) TextureRebuilt.Raise(this);
}

bool Font::GetCharacterInfo(char16_t ch, CharacterInfo& info, int size, FontStyle style) const {
    // Answered without a lookup, so control characters need no earlier request.
    if (ch < 0x20) {
        info = CharacterInfo{};
        info.index = ch;
        info.size = size;
        info.style = style;
        return true;
    }
    auto it = _glyphs->map.find(Key(ch, size, style));
    if (it == _glyphs->map.end()) return false;
    info = it->second.info;
    return true;
}

}  // namespace Engine
