#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Text/CharacterInfo.h"
#include "Engine/Text/FontStyle.h"

namespace Engine {

// A dynamic font over FreeType: glyphs are rendered on request at a pixel size and style into the
// font's own glyph atlas, and looked up afterwards with their metrics and atlas corners.
class Font {
public:
    // The size the font's own metrics (LineHeight, Ascent) are given at.
    static constexpr int MetricsSize = 16;

    // The engine's built-in fonts: "Arial.ttf" is Liberation Sans, which has Arial's metrics. An
    // unknown name, or a built-in font whose files are not installed, is an argument error naming it.
    // One font object per name and run.
    static std::shared_ptr<Font> GetBuiltinResource(const std::string& name);
    // A built-in font by its name, else the font file of that name on the font search paths (its
    // one style), one font object per name and run; an argument error naming it when neither is.
    static std::shared_ptr<Font> Load(const std::string& name);
    // The engine's own fallback, DejaVu Sans; a runtime error naming it when it is not installed.
    static std::shared_ptr<Font> BuiltinFallback();
    // A font from one file per style (normal, bold, italic, bold-and-italic); the normal file is
    // required, a missing style renders with the normal face.
    static std::shared_ptr<Font> FromFiles(std::string name, const std::array<std::filesystem::path, 4>& files);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    bool Dynamic() const { return true; }
    // A dynamic font has no fixed size of its own.
    int FontSize() const { return 0; }
    // Line height and ascent in whole pixels at MetricsSize.
    int LineHeight() const { return _lineHeight; }
    int Ascent() const { return _ascent; }

    // Puts every character of chars into the atlas at size and style. Characters the font lacks
    // and sizes below 1 are skipped. When the atlas had to be rebuilt (grown or, at its largest,
    // emptied), every glyph's atlas corners have moved and TextureRebuilt is raised once.
    void RequestCharactersInTexture(std::u16string_view chars, int size, FontStyle style = FontStyle::Normal);
    // A glyph that was requested at exactly that size and style. Control characters (line breaks
    // among them) are always found, with an empty box and no advance.
    bool GetCharacterInfo(char16_t ch, CharacterInfo& info, int size, FontStyle style = FontStyle::Normal) const;
    bool HasCharacter(char16_t ch) const;

    // The atlas: one coverage byte per pixel, rows from the bottom up.
    int AtlasWidth() const { return _atlasWidth; }
    int AtlasHeight() const { return _atlasHeight; }
    const std::vector<std::uint8_t>& AtlasPixels() const { return _atlas; }
    // The texture the atlas is drawn from; a new one (of the new size) after every rebuild.
    const std::shared_ptr<Engine::Texture>& Texture() const { return _texture; }

    // Raised with the font whose atlas was rebuilt.
    static inline Event<Font*> TextureRebuilt;

private:
    struct Faces;
    struct Glyph {
        CharacterInfo info;
        int x = 0, y = 0, width = 0, height = 0;  // atlas rect, y from the bottom
        std::vector<std::uint8_t> bitmap;         // rows from the top
    };

    Font(std::string name, std::unique_ptr<Faces> faces);
    static std::uint64_t Key(char16_t ch, int size, FontStyle style);
    bool Render(char16_t ch, int size, FontStyle style, Glyph& glyph);
    // False when the atlas is full at its largest size.
    bool Place(Glyph& glyph);
    void Repack(int width, int height);
    void Blit(const Glyph& glyph);

    std::string _name;
    std::unique_ptr<Faces> _faces;
    int _lineHeight = 0;
    int _ascent = 0;

    std::vector<std::uint64_t> _order;  // insertion order, for repacking
    struct GlyphMap;
    std::unique_ptr<GlyphMap> _glyphs;
    int _atlasWidth = 256, _atlasHeight = 256;
    std::vector<std::uint8_t> _atlas;
    std::shared_ptr<Engine::Texture> _texture;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

}  // namespace Engine
