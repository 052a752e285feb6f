/*
 * Checks a sprite's description against its texture and derives from it, once, the geometry that
 * the getters hand out: stored area, texture coordinates, bounds and quad. The constructor needs
 * the texture's size but not the texture, so an atlas can build its sprites before binding them.
 * Create fills in the texture itself, while FromJson builds nothing and returns the atlas's shared
 * sprite.
 */
#include "Engine/Rendering/Sprite.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/SpriteAtlasManager.h"

namespace Engine {

// The pivot arrives as a fraction and is kept in pixels: (0.5, 0.5) on a 64 by 32 rect becomes
// (32, 16). The checks run before anything is divided by the scale.
Sprite::Sprite(const Data& data, std::string atlasTag, glm::vec2 textureSize, bool packed)
    : _name(data.name),
      _atlasTag(std::move(atlasTag)),
      _rect(data.rect),
      _pivot(data.pivot * data.rect.Size()),
      _pixelsPerUnit(data.pixelsPerUnit),
      _border(data.border),
      _padding(data.padding),
      _packed(packed) {
    const std::string where = "The sprite '" + _name + "'";
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(_pixelsPerUnit > 0)) throw std::invalid_argument(where + " needs pixels per unit above 0");
    if (_rect.width <= 0 || _rect.height <= 0 || _rect.x < 0 || _rect.y < 0 || _rect.XMax() > textureSize.x ||
        _rect.YMax() > textureSize.y)
        throw std::invalid_argument(where + " does not lie inside its texture");
    // Opposite edges are summed, left with right and bottom with top. They may use up the rect
    // exactly, which leaves an empty middle.
    auto fits = [&](const glm::vec4& edges) {
        return glm::all(glm::greaterThanEqual(edges, glm::vec4(0))) && edges.x + edges.z <= _rect.width &&
               edges.y + edges.w <= _rect.height;
    };
    if (!fits(_border)) throw std::invalid_argument(where + " has a border that does not fit its rect");
    if (!fits(_padding)) throw std::invalid_argument(where + " has a padding that does not fit its rect");

    // A rect from x 10 to 110 with padding 5 on the left and 3 on the right is stored from 15 to
    // 107.
    _textureRect = Engine::Rect::MinMaxRect(_rect.x + _padding.x, _rect.y + _padding.y, _rect.XMax() - _padding.z,
                                            _rect.YMax() - _padding.w);
    _outerUV = glm::vec4(_textureRect.XMin() / textureSize.x, _textureRect.YMin() / textureSize.y,
                         _textureRect.XMax() / textureSize.x, _textureRect.YMax() / textureSize.y);
    // The border is measured from the rect's edges; where the padding reaches further in, the
    // inner edge is the stored area's edge.
    _innerUV = glm::vec4(std::max(_rect.x + _border.x, _textureRect.XMin()) / textureSize.x,
                         std::max(_rect.y + _border.y, _textureRect.YMin()) / textureSize.y,
                         std::min(_rect.XMax() - _border.z, _textureRect.XMax()) / textureSize.x,
                         std::min(_rect.YMax() - _border.w, _textureRect.YMax()) / textureSize.y);
    // The bounds span the whole rect, padding included. A 100 by 100 rect at 100 pixels per unit
    // is one unit wide, centred on 0 with a middle pivot and on 0.5 with a pivot at the lower
    // left.
    const glm::vec2 size = _rect.Size() / _pixelsPerUnit;
    _bounds = Engine::Bounds(glm::vec3(size * 0.5f - _pivot / _pixelsPerUnit, 0), glm::vec3(size, 0));

    // The quad covers only the stored area, so it can be smaller than the bounds: with that rect,
    // a middle pivot and 10 pixels of left padding, it runs from -0.4 to 0.5 in x.
    const glm::vec2 lo = (glm::vec2(_padding.x, _padding.y) - _pivot) / _pixelsPerUnit;
    const glm::vec2 hi = (_rect.Size() - glm::vec2(_padding.z, _padding.w) - _pivot) / _pixelsPerUnit;
    // Corners go lower left, upper left, upper right, lower right. The coordinates below must keep
    // this order, since the triangles index both lists.
    _vertices = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    _uv = {{_outerUV.x, _outerUV.y}, {_outerUV.x, _outerUV.w}, {_outerUV.z, _outerUV.w}, {_outerUV.z, _outerUV.y}};
    _triangles = {0, 1, 2, 2, 3, 0};
}

std::shared_ptr<Sprite> Sprite::FromJson(const nlohmann::json& json) {
    // Anything but an object yields end(), so the one check below refuses it too.
    const auto it = json.is_object() ? json.find("sprite") : json.end();
    if (it == json.end() || !it->is_string()) throw std::runtime_error("a sprite asset needs the text field 'sprite'");
    const std::string path = it->get<std::string>();
    auto sprite = SpriteAtlasManager::GetSprite(path);
    if (!sprite) throw std::runtime_error("no sprite '" + path + "' in the atlases");
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Engine::Texture> texture, const Data& data) {
    // The texture is dereferenced for its size, so it must not be null, and it is moved into the
    // sprite only afterwards.
    auto sprite = std::make_shared<Sprite>(data, std::string(), texture->Size(), false);
    sprite->_texture = std::move(texture);
    return sprite;
}

}  // namespace Engine
