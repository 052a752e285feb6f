/*
 * Parses the look of a currency's particle from JSON into plain settings that FlyingCurrency later
 * applies. Malformed sheet animations throw, while a material that cannot be loaded is only
 * logged, so parsing goes on without it.
 */
#include "Scripts/VFX/FlyingCurrency/FlyingCurrencySettings.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Resources.h"

namespace Geartide::Vfx {

using Configs::ConfigReading;

void TextureSheetAnimationModuleCustom::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "a sheet animation");
    if (auto mode = json.find("Mode"); mode != json.end()) {
        // Accepts the name or the number; anything else throws, and the fields after it are then
        // left unread.
        if (*mode == "Grid" || *mode == 0) {
            Mode = Engine::ParticleSystemAnimationMode::Grid;
        } else if (*mode == "Sprites" || *mode == 1) {
            Mode = Engine::ParticleSystemAnimationMode::Sprites;
        } else {
            throw std::invalid_argument("\"Mode\" is Grid or Sprites");
        }
    }
    // The order is columns, then rows: [4, 2] gives x = 4 and y = 2. Any other array length
    // throws.
    if (auto size = json.find("GridSize"); size != json.end()) {
        if (!size->is_array() || size->size() != 2) throw std::invalid_argument("\"GridSize\" is [across, down]");
        GridSize = {size->at(0).get<int>(), size->at(1).get<int>()};
    }
    if (auto frames = json.find("FrameOverLifetime"); frames != json.end()) frames->get_to(FrameOverLifetime);
    // Absent or null clears the list, whereas the other fields here keep their value when absent.
    // An empty array still counts as a present list.
    if (auto sprites = json.find("Sprites"); sprites != json.end() && !sprites->is_null()) {
        std::vector<Configs::ConfigSprite> list;
        ConfigReading::Read(json, "Sprites", list);
        Sprites = std::move(list);
    } else {
        Sprites.reset();
    }
}

void FlyingCurrencySettings::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "flying currency settings");
    ConfigReading::Read(json, "MainSprite", MainSprite);
    // Builds the three keys from one prefix, so "Stars" reads "StarsEnabled", "StarsStartColor"
    // and "StarsGradient".
    const auto readKind = [&json](const std::string& name, Kind& kind) {
        ConfigReading::Read(json, (name + "Enabled").c_str(), kind.Enabled);
        ConfigReading::Read(json, (name + "StartColor").c_str(), kind.StartColor);
        ConfigReading::Read(json, (name + "Gradient").c_str(), kind.Gradient);
    };
    readKind("Stars", Stars);
    readKind("Sparks", Sparks);
    readKind("StarsWhite", StarsWhite);
    readKind("StarsDark", StarsDark);
    readKind("ExtraSprite", ExtraSprite);
    ConfigReading::Read(json, "ExtraSpriteTextureSheetAnimationModule", ExtraSpriteTextureSheetAnimationModule);
    // Null is treated like a missing field and leaves the material as it was; a path that fails to
    // load sets it to null.
    if (auto material = json.find("ExtraSpriteMaterial"); material != json.end() && !material->is_null()) {
        const auto path = material->get<std::string>();
        ExtraSpriteMaterial = Engine::Resources::Load<Engine::Material>(path);
        if (!ExtraSpriteMaterial) Engine::Debug::LogError("[Configs] Material '" + path + "' not found.");
    }
}

}  // namespace Geartide::Vfx
