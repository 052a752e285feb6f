/*
 * Resolves a sprite field's path to the sprite itself while a config is being read.
 */
#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Configs {

void ConfigSprite::FromJson(const nlohmann::json& json) {
    _sprite.reset();
    if (json.is_null()) return;
    if (!json.is_string()) throw std::invalid_argument("a sprite is named by its \"<atlas tag>/<sprite name>\" text");
    const auto path = json.get<std::string>();
    // An empty path means no sprite and, unlike a path that is not found, logs nothing.
    if (path.empty()) return;
    _sprite = Engine::SpriteAtlasManager::GetSprite(path);
    if (!_sprite) Engine::Debug::LogError("[Configs] Sprite '" + path + "' not found.");
}

}  // namespace Geartide::Configs
