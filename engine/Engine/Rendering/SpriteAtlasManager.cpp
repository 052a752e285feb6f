/*
 * Resolves sprite paths to atlas sprites and runs the exchange that binds late atlases. Sprite
 * lookups go through Load, so asking for a single sprite is enough to raise the request for its
 * atlas. The sprite is returned whether or not a handler has registered the atlas by then.
 */
#include "Engine/Rendering/SpriteAtlasManager.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/Resources.h"
#include "Engine/Scene/TemplateReader.h"

namespace Engine {

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::Load(std::string_view tag) {
    auto atlas = Resources::Load<SpriteAtlas>("Atlases/" + std::string(tag));
    if (atlas && !atlas->_bound && !atlas->_requested) {
        // Set before raising, so that a handler which loads the same atlas again does not raise a
        // second request.
        atlas->_requested = true;
        const RegisterAction registerAtlas = [](std::shared_ptr<SpriteAtlas> a) { Register(a); };
        atlasRequested.Raise(atlas->Tag(), registerAtlas);
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlasManager::GetSprite(std::string_view path) {
    // The last slash splits the path: "a/b/c" is sprite "c" of atlas "a/b", so a sprite whose name
    // holds a slash cannot be reached this way.
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    auto atlas = Load(path.substr(0, slash));
    return atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

void SpriteAtlasManager::Register(const std::shared_ptr<SpriteAtlas>& atlas) {
    if (!atlas) return;
    // Bound before raising, so listeners find the sprites with their texture.
    atlas->Bind();
    atlasRegistered.Raise(*atlas);
}

bool SpriteAtlasManager::ReadSprite(const nlohmann::json& fields, std::string_view key, TemplateReader& reader,
                                    std::shared_ptr<Sprite>& out) {
    if (!fields.is_object()) return false;
    auto it = fields.find(std::string(key));
    if (it == fields.end()) return false;
    // An explicit null counts as a value read: it clears out and returns true, unlike an absent
    // field.
    if (it->is_null()) {
        out.reset();
        return true;
    }
    if (!it->is_string()) {
        reader.LogError("field '" + std::string(key) + "' must name a sprite as \"<atlas tag>/<sprite name>\"");
        return false;
    }
    auto sprite = GetSprite(it->get<std::string>());
    if (!sprite) {
        reader.LogError("field '" + std::string(key) + "': there is no sprite '" + it->get<std::string>() + "'");
        return false;
    }
    out = std::move(sprite);
    return true;
}

}  // namespace Engine
