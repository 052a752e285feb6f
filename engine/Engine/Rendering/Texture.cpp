/*
 * Reads a texture's description from JSON, throwing on a missing or unusable size or an unknown
 * wrap mode, and supplies the shared white texture.
 */
#include "Engine/Rendering/Texture.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

namespace Engine {

const std::shared_ptr<Texture>& Texture::WhiteTexture() {
    // Made on the first call; the language runs this initialisation once even when threads arrive
    // together.
    static const std::shared_ptr<Texture> white = std::make_shared<Texture>("White", 4, 4);
    return white;
}

Texture Texture::FromJson(const nlohmann::json& j) {
    const auto& size = j.at("size");
    if (!size.is_array() || size.size() != 2) throw std::invalid_argument("a texture's size is [width, height]");
    const int width = JsonNumber::Read<int>(size.at(0), "width");
    const int height = JsonNumber::Read<int>(size.at(1), "height");
    if (width <= 0 || height <= 0) throw std::invalid_argument("a texture needs a positive width and height");
    const int mode = JsonNumber::Read<int>(j, "wrapMode", static_cast<int>(TextureWrapMode::Clamp));
    // Checked before the cast so that only named modes come out: 0 to 3 pass and 4 is refused.
    if (mode < 0 || mode > static_cast<int>(TextureWrapMode::MirrorOnce))
        throw std::invalid_argument("unknown wrap mode " + std::to_string(mode));
    return Texture(j.value("name", std::string()), width, height, static_cast<TextureWrapMode>(mode));
}

}  // namespace Engine
