#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

// Sprites packed into one texture, known by the atlas's tag. A late-binding atlas leaves its
// sprites without texture until it is registered (SpriteAtlasManager::Register), the way an atlas
// that ships apart from the sprites that use it arrives after them.
//
// Content: content/Resources/Atlases/<tag>.json
//   {"tag": "UI", "texture": {"name": "UI", "size": [512, 512], "wrapMode": 1},
//    "packed": true, "lateBinding": false,
//    "sprites": [{"name": "Button", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
//                 "border": [l, b, r, t], "padding": [l, b, r, t]}]}
// rect is in texture pixels from the lower-left corner; pivot (default the centre), pixelsPerUnit
// (100), border and padding (none), packed (true) and lateBinding (false) are optional.
class SpriteAtlas {
public:
    SpriteAtlas(std::string tag, std::shared_ptr<Engine::Texture> texture, bool lateBinding,
                std::vector<std::shared_ptr<Sprite>> sprites);

    const std::string& Tag() const { return _tag; }
    const std::shared_ptr<Engine::Texture>& Texture() const { return _texture; }
    bool IsLateBinding() const { return _lateBinding; }
    // The sprites have their texture.
    bool IsBound() const { return _bound; }
    int SpriteCount() const { return static_cast<int>(_sprites.size()); }
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    // The sprite was packed into an atlas of this tag.
    bool CanBindTo(const Sprite& sprite) const { return sprite.AtlasTag() == _tag; }

    // Gives every sprite the atlas's texture.
    void Bind();

    static std::shared_ptr<SpriteAtlas> FromJson(const nlohmann::json& j);

private:
    friend class SpriteAtlasManager;

    std::string _tag;
    std::shared_ptr<Engine::Texture> _texture;
    bool _lateBinding;
    bool _bound = false;
    bool _requested = false;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

}  // namespace Engine
