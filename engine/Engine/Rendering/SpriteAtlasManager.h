#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Rendering/SpriteAtlas.h"

namespace Engine {

class TemplateReader;

// Finds atlases and their sprites in the built-in resources ("Atlases/<tag>") and binds
// late-binding atlases: the first time one is loaded in a run while unbound, atlasRequested asks
// the game for it with the tag and the call that registers it; registering binds the atlas's
// sprites to its texture and raises atlasRegistered.
class SpriteAtlasManager {
public:
    SpriteAtlasManager() = delete;

    using RegisterAction = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    static inline Event<const std::string&, const RegisterAction&> atlasRequested;
    static inline Event<const SpriteAtlas&> atlasRegistered;

    // Null (the reader's error logged) when there is no readable atlas of that tag.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view tag);
    // A sprite by "<atlas tag>/<sprite name>" (the tag may hold slashes itself); null when either
    // is missing.
    static std::shared_ptr<Sprite> GetSprite(std::string_view path);
    // Null is ignored.
    static void Register(const std::shared_ptr<SpriteAtlas>& atlas);

    // A template's sprite field: "<atlas tag>/<sprite name>" or null. False (out kept) when the
    // field is absent, or after logging when it names no sprite.
    static bool ReadSprite(const nlohmann::json& fields, std::string_view key, TemplateReader& reader,
                           std::shared_ptr<Sprite>& out);
};

}  // namespace Engine
