/*
 * Builds an atlas with its sprites from JSON and hands the atlas's texture to them. Bad data
 * throws before the atlas is made, so no half-read atlas comes out. The sprites are shared objects
 * that binding writes into, so whoever took a sprite before the atlas was bound sees the texture
 * appear in it afterwards.
 */
#include "Engine/Rendering/SpriteAtlas.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"
#include "Engine/Math/JsonMath.h"

namespace Engine {

SpriteAtlas::SpriteAtlas(std::string tag, std::shared_ptr<Engine::Texture> texture, bool lateBinding,
                         std::vector<std::shared_ptr<Sprite>> sprites)
    : _tag(std::move(tag)), _texture(std::move(texture)), _lateBinding(lateBinding), _sprites(std::move(sprites)) {
    // A late-binding atlas already holds its texture here; only the sprites go without it until
    // Bind is called.
    if (!_lateBinding) Bind();
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& s : _sprites) {
        if (s->Name() == name) return s;
    }
    return nullptr;
}

void SpriteAtlas::Bind() {
    // Repeating this is harmless: it stores the same texture in the same sprites.
    for (auto& s : _sprites) s->_texture = _texture;
    _bound = true;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(const nlohmann::json& j) {
    const std::string tag = j.at("tag").get<std::string>();
    if (tag.empty()) throw std::invalid_argument("an atlas needs a tag");
    // The texture comes before the sprites because their constructor checks each rect against its
    // size.
    auto texture = std::make_shared<Engine::Texture>(Engine::Texture::FromJson(j.at("texture")));
    const bool packed = j.value("packed", true);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& s : j.at("sprites")) {
        Sprite::Data data;
        data.name = s.at("name").get<std::string>();
        const auto& rect = s.at("rect");
        if (!rect.is_array() || rect.size() != 4) throw std::invalid_argument("a sprite's rect is [x, y, w, h]");
        data.rect = Rect(JsonNumber::Read<float>(rect[0], "x"), JsonNumber::Read<float>(rect[1], "y"),
                         JsonNumber::Read<float>(rect[2], "w"), JsonNumber::Read<float>(rect[3], "h"));
        if (s.contains("pivot")) data.pivot = s["pivot"].get<glm::vec2>();
        data.pixelsPerUnit = JsonNumber::Read<float>(s, "pixelsPerUnit", 100.0f);
        if (s.contains("border")) data.border = s["border"].get<glm::vec4>();
        if (s.contains("padding")) data.padding = s["padding"].get<glm::vec4>();
        // GetSprite returns the first match, so a second sprite of the same name could never be
        // found by name. Each new sprite is compared with all those before it.
        if (std::any_of(sprites.begin(), sprites.end(),
                                              [&](const auto& o) { return o->Name() == data.name; }))
            throw std::invalid_argument("the atlas '" + tag + "' has two sprites named '" + data.name + "'");
        sprites.push_back(std::make_shared<Sprite>(data, tag, texture->Size(), packed));
    }
    return std::make_shared<SpriteAtlas>(tag, std::move(texture), j.value("lateBinding", false), std::move(sprites));
}

}  // namespace Engine
