#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class SpriteRenderer;
}

namespace Geartide {

// The first scene's script: keeps the launch picture up for at least two seconds of real time,
// loads "Main" behind it, fades it out, runs the consent flow with the ad mediation's start and
// hands over to the loading page, then unloads its own scene. A failed step ends the sequence and
// reports the start-up as failed. Field: _launchScreen (SpriteRenderer).
class SplashScreen final : public Engine::Behaviour {
    ENGINE_COMPONENT(SplashScreen)

public:
    static constexpr const char* SceneName = "Splash";
    static constexpr const char* MainSceneName = "Main";
    static constexpr int TargetFrameRate = 60;
    static constexpr double MinimumShowSeconds = 2;
    static constexpr float FadeSeconds = 1;

    SplashScreen() = default;
    SplashScreen(const SplashScreen& other) = default;
    ~SplashScreen() override;

    Engine::SpriteRenderer* LaunchScreen() const { return _launchScreen.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _launchScreen;
};

}  // namespace Geartide
