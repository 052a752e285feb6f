#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/ConfigAsset.h"
#include "UIFramework/Text/ColorData.h"
#include "UIFramework/Text/GradientData.h"
#include "UIFramework/Text/QuadData.h"
#include "UIFramework/Text/TextPreset.h"

namespace Engine {
class Font;
}

namespace Brannock::UI {

// The text style asset, "Text/TextData": the default font and everything markup names (colours,
// gradients, presets, inline images). Texts only reference its records and never change them.
//   { "defaultFont": "Arial.ttf",
//     "colors": [{ "name": "Gold", "color": [r, g, b, a] }],
//     "gradients": [{ "name": .., "gradient": { "colorKeys": [{ "color": [r, g, b], "time": t }],
//                     "alphaKeys": [{ "alpha": a, "time": t }], "mode": "Blend" | "Fixed" },
//                     "direction": "Horizontal" | "Vertical", "smoothGradient", "gradientSpread",
//                     "scrollSpeed", "animated", "animationSpeed" }],
//     "quads": [{ "name": .., "sprite": "<atlas tag>/<sprite name>", "isColored", "size": [x, y], "offset": [x, y, z], "advance" }],
//     "presets": [{ "name": .., "scale", "isGradient", "gradient": "a gradient's name",
//                   "color": [r, g, b, a], "isShadow", "shadow": { "color", "offset": [x, y] },
//                   "isOutline", "outline": { "color", "offset", "position": [x, y, z] } }] }
// Colours of "colors" are bytes, all others floats 0..1.
class TextData final : public Engine::ConfigAsset {
public:
    static constexpr const char* ResourcePath = "Text/TextData";

    // The asset, loaded on first use (again once destroyed); a blank one when there is none,
    // without a message.
    static TextData& Instance();
    // The asset's font; otherwise the built-in "Arial.ttf"; when the engine rejects that, its
    // own fallback font.
    static std::shared_ptr<Engine::Font> DefaultFont();

    // Images registered at run time for the quad tag, looked up after the asset's own. The first
    // registration of a name wins.
    static void AddRuntimeQuad(const std::string& name, std::shared_ptr<const QuadData> quad);
    static const std::map<std::string, std::shared_ptr<const QuadData>>& RuntimeQuads();

    // First match by name; null when none.
    std::shared_ptr<const ColorData> FindColor(const std::string& name) const;
    std::shared_ptr<const GradientData> FindGradient(const std::string& name) const;
    std::shared_ptr<const TextPreset> FindPreset(const std::string& name) const;
    std::shared_ptr<const QuadData> FindQuad(const std::string& name) const;

    const std::string& DefaultFontName() const { return _defaultFont; }
    std::vector<std::shared_ptr<const ColorData>> colors;
    std::vector<std::shared_ptr<const GradientData>> gradients;
    std::vector<std::shared_ptr<const QuadData>> quads;
    std::vector<std::shared_ptr<const TextPreset>> presets;

    void FromJson(const nlohmann::json& json);

private:
    std::string _defaultFont;
};

}  // namespace Brannock::UI
