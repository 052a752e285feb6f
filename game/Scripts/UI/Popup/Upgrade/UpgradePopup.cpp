/*
 * Runs the two-tab upgrade popup from creation to close. Opening preloads both layouts, picks a
 * tab from the data and shows it through ChangeLayout, the same path a tab click takes.
 * _currentLayout is the state these steps share: it tells ChangeLayout and the click handlers
 * which tab is already up, and closing empties it so that the next opening starts afresh. The top
 * bar is raised to the popup layer with the opening animation and may be lowered when hiding
 * starts.
 */
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"

#include <optional>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Popup/Upgrade/AbilitiesUpgradeLayout.h"
#include "Scripts/UI/Popup/Upgrade/BaseUpgradeLayout.h"
#include "Scripts/UI/Popup/Upgrade/TabButtonElement.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide::UI::Upgrade {

// Only the four references read from the template are copied. The click subscriptions must stay
// behind because their callbacks hold the source popup's this. A new template reference has to be
// added here, in ReadFields and in RemapReferences.
UpgradePopup::UpgradePopup(const UpgradePopup& other)
    : Popup(other),
      IPausingPopup(other),
      Brannock::UIFlow::IDataReceiver<UpgradePopupData>(other),
      _skinsButton(other._skinsButton),
      _abilitiesButton(other._abilitiesButton),
      _skinsLayout(other._skinsLayout),
      _abilitiesLayout(other._abilitiesLayout) {}

UpgradePopup::~UpgradePopup() = default;

Engine::Task<void> UpgradePopup::OnCreate() {
    auto* topBars = Tools::Services::FindService<TopBarService>();
    // Without the service the reference stays null, and the layer changes at opening and hiding
    // are skipped.
    _topBar = topBars ? topBars->TopBar() : nullptr;
    // Old subscriptions go first, so a second run of OnCreate does not make one click call its
    // handler twice. The callbacks capture a bare this, which is why _clicks has to remain a
    // member that ends with the popup.
    _clicks.clear();
    if (auto* skins = _skinsButton.Get()) _clicks.push_back(skins->SubscribeClick([this] { OnSkinsButtonClick(); }));
    if (auto* abilities = _abilitiesButton.Get())
        _clicks.push_back(abilities->SubscribeClick([this] { OnAbilitiesButtonClick(); }));
    if (auto* layout = _skinsLayout.Get()) layout->Clear();
    if (auto* layout = _abilitiesLayout.Get()) layout->Clear();
    return Popup::OnCreate();
}

Engine::Task<void> UpgradePopup::OnOpenStart() {
    // The popup can be destroyed during a wait, so self is tested after a co_await before members
    // are used again.
    Engine::Ref<UpgradePopup> self(this);
    if (auto* layout = _skinsLayout.Get()) co_await layout->Preload();
    if (!self) co_return;
    if (auto* layout = _abilitiesLayout.Get()) co_await layout->Preload();
    if (!self) co_return;
    // The price and the free and buy buttons are right before the tab is shown.
    if (auto* abilities = dynamic_cast<AbilitiesUpgradeLayout*>(_abilitiesLayout.Get())) abilities->UpdatePrice(false);
    const bool isSkins = _data ? _data->IsSkinCategory : false;
    SetTabButton(isSkins);
    // A missing layout makes this return at once, and the popup still opens, with no tab content.
    co_await ChangeLayout(GetTargetLayout(isSkins));
    if (!self) co_return;
    co_await Popup::OnOpenStart();
}

// The base animation and the layer change are awaited together, so opening counts as finished only
// when both are done. No member is used after the wait, hence no self test.
Engine::Task<void> UpgradePopup::PlayOpenAnimation() {
    std::vector<Engine::Task<void>> all;
    all.push_back(Popup::PlayOpenAnimation());
    if (MainTopBar* bar = _topBar.Get()) all.push_back(bar->ChangeLayer(LayerHelper::Popup, 0));
    co_await Engine::Tasks::WhenAll(all);
}

Engine::Task<void> UpgradePopup::OnHideStart() {
    // A missing layout counts as agreeing. The bar goes back to the page layer only if neither
    // existing layout objects: with no skins layout and an abilities layout that answers false, it
    // stays where it is.
    const auto needs = [](BaseUpgradeLayout* layout) { return !layout || layout->NeedChangeTobBarLayer(); };
    if (needs(_skinsLayout.Get()) && needs(_abilitiesLayout.Get()))
        if (MainTopBar* bar = _topBar.Get()) bar->ChangeLayer(LayerHelper::Page, 0).Forget();
    return Popup::OnHideStart();
}

Engine::Task<void> UpgradePopup::OnCloseComplete() {
    Engine::Ref<UpgradePopup> self(this);
    std::vector<Engine::Task<void>> all;
    if (auto* layout = _skinsLayout.Get()) all.push_back(layout->Unload());
    if (auto* layout = _abilitiesLayout.Get()) all.push_back(layout->Unload());
    all.push_back(Popup::OnCloseComplete());
    co_await Engine::Tasks::WhenAll(all);
    // The base close step was among the awaited tasks, so the popup may be gone by now.
    if (!self) co_return;
    if (BaseUpgradeLayout* current = _currentLayout.Get()) current->Clear();
    // If this stayed set, reopening on the same tab would end at ChangeLayout's first test and the
    // layout would never be initialised.
    _currentLayout = nullptr;
    // A view the window loader hands out again starts without the last opening's data.
    _data.reset();
}

void UpgradePopup::SetTabButton(bool isSkinsTab) {
    if (auto* skins = _skinsButton.Get()) skins->SetActive(isSkinsTab);
    if (auto* abilities = _abilitiesButton.Get()) abilities->SetActive(!isSkinsTab);
}

BaseUpgradeLayout* UpgradePopup::GetTargetLayout(bool isSkins) const {
    return isSkins ? _skinsLayout.Get() : _abilitiesLayout.Get();
}

Engine::Task<void> UpgradePopup::ChangeLayout(BaseUpgradeLayout* targetLayout) {
    // Tested before input is blocked, so a call with nothing to change has no effect at all.
    if (!targetLayout || targetLayout == _currentLayout.Get()) co_return;
    Engine::Ref<UpgradePopup> self(this);
    // Held until the new tab has scrolled, also when a step fails: no second tab switch meanwhile.
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, LayerHelper::Popup);
    if (BaseUpgradeLayout* current = _currentLayout.Get()) current->Clear();
    // Set before the first wait, so that a click handler running meanwhile already sees the new
    // tab as current.
    _currentLayout = targetLayout;
    Engine::Ref<BaseUpgradeLayout> layout(targetLayout);
    co_await targetLayout->Init();
    co_await Engine::Tasks::NextFrame();
    // Init and the frame's wait can outlive the popup or the layout, so both are tested before
    // scrolling.
    if (!self || !layout) co_return;
    co_await layout->ScrollToTargetObject(false);
}

void UpgradePopup::OnSkinsButtonClick() {
    // A click on the open tab must not clear and rebuild it.
    if (_skinsLayout.Get() == _currentLayout.Get()) return;
    SetTabButton(true);
    ChangeLayout(_skinsLayout.Get()).Forget();
}

void UpgradePopup::OnAbilitiesButtonClick() {
    if (_abilitiesLayout.Get() == _currentLayout.Get()) return;
    SetTabButton(false);
    ChangeLayout(_abilitiesLayout.Get()).Forget();
}

void UpgradePopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_skinsButton", _skinsButton);
    reader.ReadRef(fields, "_abilitiesButton", _abilitiesButton);
    reader.ReadRef(fields, "_skinsLayout", _skinsLayout);
    reader.ReadRef(fields, "_abilitiesLayout", _abilitiesLayout);
}

void UpgradePopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    // Copied references still point at the source's objects until the map has replaced them, so a
    // reference left out here would keep a copy tied to its template.
    map.Remap(_skinsButton, _abilitiesButton, _skinsLayout, _abilitiesLayout);
}

}  // namespace Geartide::UI::Upgrade
