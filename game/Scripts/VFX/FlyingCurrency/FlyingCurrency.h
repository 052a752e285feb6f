#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Material;
}

namespace Geartide::Vfx {

struct FlyingCurrencySettings;

// The universal flying-currency particle, dressed for one currency at a time from the trails
// config: the main system's sprite, and the colours and switches of its five side systems (stars,
// sparks, white stars, dark stars, extra sprite). Pooled copies serve every currency in turn, so
// each dressing starts again from the look the template gave the copy.
class FlyingCurrency final : public Engine::Behaviour {
    ENGINE_COMPONENT(FlyingCurrency)

public:
    FlyingCurrency() = default;
    // The copy takes the template's systems, not any look remembered by this one.
    FlyingCurrency(const FlyingCurrency& other);

    // Dresses the particle with the config's settings for the effect name; a name without settings
    // leaves the template's look.
    void Init(const std::string& type);

    Engine::ParticleSystem* MainPS() const { return _mainPS.Get(); }
    Engine::ParticleSystem* StarsPS() const { return _starsPS.Get(); }
    Engine::ParticleSystem* SparksPS() const { return _sparksPS.Get(); }
    Engine::ParticleSystem* StarsWhitePS() const { return _starsWhitePS.Get(); }
    Engine::ParticleSystem* StarsDarkPS() const { return _starsDarkPS.Get(); }
    Engine::ParticleSystem* ExtraSpritePS() const { return _extraSpritePS.Get(); }

    // Fields: _mainPS, _starsPS, _sparksPS, _starsWhitePS, _starsDarkPS, _extraSpritePS (references
    // to particle systems of the template).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    // What a dressing changes on one system.
    struct SystemLook {
        Engine::MinMaxGradient startColor;
        Engine::ColorOverLifetimeModule colorOverLifetime;
        Engine::TextureSheetAnimationModule textureSheetAnimation;
        bool active = true;
    };
    struct Look {
        std::array<SystemLook, 6> systems;
        std::shared_ptr<Engine::Material> extraSpriteMaterial;
    };

    std::array<Engine::ParticleSystem*, 6> Systems() const;
    Look CurrentLook() const;
    void Show(const Look& look);
    void Apply(const FlyingCurrencySettings& settings);

    Engine::Ref<Engine::ParticleSystem> _mainPS;
    Engine::Ref<Engine::ParticleSystem> _starsPS;
    Engine::Ref<Engine::ParticleSystem> _sparksPS;
    Engine::Ref<Engine::ParticleSystem> _starsWhitePS;
    Engine::Ref<Engine::ParticleSystem> _starsDarkPS;
    Engine::Ref<Engine::ParticleSystem> _extraSpritePS;
    // Taken before the first dressing.
    std::optional<Look> _templateLook;
};

}  // namespace Geartide::Vfx
