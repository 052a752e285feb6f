#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/UIFlow/Page.h"

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide {

class MainTopBar;

// A title page: its play button starts the world, its settings button opens the settings popup;
// the top bar shows over it. The boot starts the world without it. Fields: those of the page,
// _playButton, _settingsButton.
class MainPage final : public Page {
    ENGINE_COMPONENT(MainPage)

public:
    static constexpr int TopBarLayer = 9;

    MainPage() = default;
    // A copy has the template's buttons, and no listeners.
    MainPage(const MainPage& other)
        : Page(other), _playButton(other._playButton), _settingsButton(other._settingsButton) {}
    ~MainPage() override;

    Brannock::UI::BaseButton* PlayButton() const { return _playButton.Get(); }
    Brannock::UI::BaseButton* SettingsButton() const { return _settingsButton.Get(); }

    Engine::Task<void> OnPrepare() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowComplete() override;

private:
    static void OnPlayButtonClick();
    static void OnSettingsButtonClick();

    Engine::Ref<Brannock::UI::BaseButton> _playButton;
    Engine::Ref<Brannock::UI::BaseButton> _settingsButton;
    Engine::Ref<MainTopBar> _topBar;
    // The clicks, subscribed at the first prepare for the cached view's life.
    std::vector<Engine::ScopedSubscription> _clicks;
};

}  // namespace Geartide
