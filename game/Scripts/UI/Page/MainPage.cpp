/*
 * Drives a title page whose buttons start the world and open the settings. Preparing the page
 * looks up the top bar and hooks the buttons; completing the show then brings that top bar in
 * before the base page's own step. OnPrepare therefore has to come first, and with no top bar the
 * show goes straight to the base step.
 */
#include "Scripts/UI/Page/MainPage.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Popup/Settings/SettingsPopup.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/TopBar/TopBarSettings.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide {

MainPage::~MainPage() = default;

Engine::Task<void> MainPage::OnPrepare() {
    auto* topBars = Tools::Services::FindService<TopBarService>();
    _topBar = topBars ? topBars->TopBar() : nullptr;
    // A later prepare finds the list filled and adds no second listener, so one click does not
    // start the world twice.
    if (_clicks.empty()) {
        if (auto* play = _playButton.Get()) _clicks.push_back(play->Click.Subscribe([] { OnPlayButtonClick(); }));
        if (auto* settings = _settingsButton.Get())
            _clicks.push_back(settings->Click.Subscribe([] { OnSettingsButtonClick(); }));
    }
    return Page::OnPrepare();
}

Engine::Task<void> MainPage::OnShowComplete() {
    Engine::Ref<MainPage> self(this);
    if (MainTopBar* topBar = _topBar.Get()) co_await topBar->DoShow(TopBarLayer, TopBarSettings::Default());
    // The page may be destroyed while the top bar is showing; the base step is then skipped.
    if (self) co_await Page::OnShowComplete();
}

void MainPage::OnPlayButtonClick() { WorldManager::Run(); }

void MainPage::OnSettingsButtonClick() { PopupManager::Open<SettingsPopup>(); }

void MainPage::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Page::ReadFields(fields, reader);
    reader.ReadRef(fields, "_playButton", _playButton);
    reader.ReadRef(fields, "_settingsButton", _settingsButton);
}

void MainPage::RemapReferences(const Engine::ReferenceMap& map) {
    Page::RemapReferences(map);
    map.Remap(_playButton, _settingsButton);
}

}  // namespace Geartide
