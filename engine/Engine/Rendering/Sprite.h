#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

class SpriteAtlas;

// A rectangle of an atlas texture with its pivot, scale and nine-slice border. Edge values are
// (left, bottom, right, top) in pixels; texture coordinates (xMin, yMin, xMax, yMax) in 0..1.
// Its texture is the atlas's, given when the atlas is bound; a sprite of a late-bound atlas has
// none until then, while its geometry and coordinates are known from the start.
class Sprite {
public:
    struct Data {
        std::string name;
        Engine::Rect rect;             // in the texture, pixels
        glm::vec2 pivot{0.5f, 0.5f};   // a fraction of the rect
        float pixelsPerUnit = 100;
        glm::vec4 border{0};
        glm::vec4 padding{0};          // the transparent margin packing trimmed off
    };

    // Throws std::invalid_argument for a rect outside the texture, a border or padding wider than
    // the rect, or pixels-per-unit not above 0.
    Sprite(const Data& data, std::string atlasTag, glm::vec2 textureSize, bool packed);
    // A sprite of a texture of its own, outside any atlas (such as a drawn emoji).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Engine::Texture> texture, const Data& data);
    // A sprite asset of the remote content: { "sprite": "<atlas tag>/<sprite name>" }, the atlas's
    // own sprite. Throws std::runtime_error when the text names no sprite.
    static std::shared_ptr<Sprite> FromJson(const nlohmann::json& json);

    const std::string& Name() const { return _name; }
    const std::string& AtlasTag() const { return _atlasTag; }
    const Engine::Rect& Rect() const { return _rect; }
    // In pixels from the rect's lower-left corner.
    glm::vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const glm::vec4& Border() const { return _border; }
    const glm::vec4& Padding() const { return _padding; }
    // The part of the rect actually stored in the texture: the rect less its padding.
    const Engine::Rect& TextureRect() const { return _textureRect; }
    const glm::vec4& OuterUV() const { return _outerUV; }
    // The outer coordinates shrunk by the border.
    const glm::vec4& InnerUV() const { return _innerUV; }
    // In units around the pivot.
    const Engine::Bounds& Bounds() const { return _bounds; }
    bool Packed() const { return _packed; }
    const std::shared_ptr<Engine::Texture>& Texture() const { return _texture; }

    // Its own mesh: the texture rect as one quad, in units around the pivot, with the outer
    // coordinates; two triangles.
    const std::vector<glm::vec2>& Vertices() const { return _vertices; }
    const std::vector<glm::vec2>& UV() const { return _uv; }
    const std::vector<std::uint16_t>& Triangles() const { return _triangles; }

private:
    friend class SpriteAtlas;

    std::string _name;
    std::string _atlasTag;
    Engine::Rect _rect;
    glm::vec2 _pivot;
    float _pixelsPerUnit;
    glm::vec4 _border;
    glm::vec4 _padding;
    Engine::Rect _textureRect;
    glm::vec4 _outerUV;
    glm::vec4 _innerUV;
    Engine::Bounds _bounds;
    bool _packed;
    std::shared_ptr<Engine::Texture> _texture;
    std::vector<glm::vec2> _vertices;
    std::vector<glm::vec2> _uv;
    std::vector<std::uint16_t> _triangles;
};

}  // namespace Engine
