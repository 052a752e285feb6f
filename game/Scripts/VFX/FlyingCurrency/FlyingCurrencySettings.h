#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "Engine/Effects/MinMaxCurve.h"
#include "Engine/Effects/MinMaxGradient.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Scripts/Configs/ConfigReading.h"

namespace Engine {
class Material;
}

namespace Geartide::Vfx {

// The sheet animation the extra sprite takes over from the template's.
//   { "Mode": "Grid" | "Sprites" (or 0 | 1), "GridSize": [across, down], "FrameOverLifetime": curve,
//     "Sprites": ["<atlas tag>/<sprite name>", ...] or absent }
struct TextureSheetAnimationModuleCustom {
    Engine::ParticleSystemAnimationMode Mode = Engine::ParticleSystemAnimationMode::Grid;
    glm::ivec2 GridSize{1, 1};
    Engine::MinMaxCurve FrameOverLifetime;
    std::optional<std::vector<Configs::ConfigSprite>> Sprites;

    void FromJson(const nlohmann::json& json);
};

// The look of one currency's flying particle: its sprite, and for each of the five side systems
// whether it shows, its start colour and its colour over the particle's life; the extra sprite also
// takes a sheet animation and a material. Colours default to opaque white.
struct FlyingCurrencySettings {
    // The colours and switch of one side system.
    struct Kind {
        bool Enabled = false;
        Engine::MinMaxGradient StartColor{Engine::Color::White()};
        Engine::MinMaxGradient Gradient{Engine::Color::White()};
    };

    Configs::ConfigSprite MainSprite;
    Kind Stars;
    Kind Sparks;
    Kind StarsWhite;
    Kind StarsDark;
    Kind ExtraSprite;
    TextureSheetAnimationModuleCustom ExtraSpriteTextureSheetAnimationModule;
    std::shared_ptr<Engine::Material> ExtraSpriteMaterial;

    // Fields "MainSprite", then "<Kind>Enabled", "<Kind>StartColor", "<Kind>Gradient" for Stars,
    // Sparks, StarsWhite, StarsDark and ExtraSprite, "ExtraSpriteTextureSheetAnimationModule" and
    // "ExtraSpriteMaterial" (a built-in material path); a missing field keeps its default, a
    // sprite or material that is not there is logged and reads as none.
    void FromJson(const nlohmann::json& json);
};

}  // namespace Geartide::Vfx
