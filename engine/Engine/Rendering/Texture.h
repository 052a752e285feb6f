#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// A texture's name, pixel size and wrap mode. Headless, it keeps no pixels.
class Texture {
public:
    Texture() = default;
    Texture(std::string name, int width, int height, TextureWrapMode wrapMode = TextureWrapMode::Clamp)
        : _name(std::move(name)), _width(width), _height(height), _wrapMode(wrapMode) {}

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    glm::vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

    // The plain white 4 × 4 texture that untextured graphics show; one for the whole program.
    static const std::shared_ptr<Texture>& WhiteTexture();

    // {"name": .., "size": [w, h], "wrapMode": n}, the wrap mode by its number (optional,
    // Clamp).
    static Texture FromJson(const nlohmann::json& j);

private:
    std::string _name;
    int _width = 0;
    int _height = 0;
    TextureWrapMode _wrapMode = TextureWrapMode::Clamp;
};

}  // namespace Engine
