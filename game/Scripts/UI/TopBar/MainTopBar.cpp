/*
 * Runs the currency entries as one strip. _bars holds them in display order and is what the group
 * operations walk, while the two maps built in Awake serve lookups by class and by currency. The
 * group coroutines collect one task per live entry and finish when all of them have.
 */
#include "Scripts/UI/TopBar/MainTopBar.h"

#include <algorithm>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/TopBar/BucksBar.h"
#include "Scripts/UI/TopBar/ExperienceTokensBar.h"
#include "Scripts/UI/TopBar/GemsBar.h"
#include "Scripts/UI/TopBar/LevelBar.h"

namespace Geartide {

void MainTopBar::Awake() {
    Element::Awake();
    // Both maps are rebuilt from _bars, which must therefore be filled in before Awake.
    _barTypeDictionary.clear();
    _barCurrencyDictionary.clear();
    for (BaseTopBar* bar : Live()) {
        const std::type_index type(typeid(*bar));
        // The first entry wins. A later one that repeats either key enters neither map, so Get
        // cannot find it even under a currency of its own, but it stays in _bars and is still
        // shown and hidden with the rest.
        if (_barTypeDictionary.contains(type) || _barCurrencyDictionary.contains(bar->Currency())) {
            Engine::Debug::LogError("[MainTopBar] A second entry of " + Engine::TypeRegistry::NameOf(type) +
                                        " or of the currency " + ToString(bar->Currency()) + "; it is left out.",
                                    this);
            continue;
        }
        _barTypeDictionary.emplace(type, bar);
        _barCurrencyDictionary.emplace(bar->Currency(), bar);
    }
    // Entries start out with their shown flag set, so without this they would stay visible and
    // tappable until a screen called DoShow.
    Hide();
}

std::vector<BaseTopBar*> MainTopBar::Live() const {
    std::vector<BaseTopBar*> live;
    // References whose entry is no longer there are skipped, so callers need no null checks.
    for (const auto& bar : _bars)
        if (BaseTopBar* b = bar.Get()) live.push_back(b);
    return live;
}

BaseTopBar* MainTopBar::Get(Geartide::Currency currency) const {
    auto it = _barCurrencyDictionary.find(currency);
    return it == _barCurrencyDictionary.end() ? nullptr : it->second.Get();
}

// These accessors share their names with the classes, so inside this class the types need the
// Geartide qualifier. Each one throws when the template lacks the entry.
Geartide::BucksBar& MainTopBar::BucksBar() const { return GetBar<Geartide::BucksBar>(); }
Geartide::LevelBar& MainTopBar::LevelBar() const { return GetBar<Geartide::LevelBar>(); }
Geartide::GemsBar& MainTopBar::GemsBar() const { return GetBar<Geartide::GemsBar>(); }
Geartide::ExperienceTokensBar& MainTopBar::ExperienceTokensBar() const {
    return GetBar<Geartide::ExperienceTokensBar>();
}

std::vector<Geartide::Currency> MainTopBar::GetShowedCurrencies() const {
    std::vector<Geartide::Currency> shown;
    for (BaseTopBar* bar : Live())
        if (bar->IsShowed()) shown.push_back(bar->Currency());
    return shown;
}

void MainTopBar::ApplyInstantly() {
    for (BaseTopBar* bar : Live()) bar->ApplyInstantly();
}

Engine::Task<void> MainTopBar::DoShow(int layer, std::optional<TopBarSettings> settings) {
    const TopBarSettings shown = settings ? std::move(*settings) : TopBarSettings::Empty();
    std::vector<Engine::Task<void>> all;
    for (BaseTopBar* bar : Live()) {
        const auto& currencies = shown.Currencies;
        // Order in the settings does not matter. An entry already in the wanted state animates
        // nothing: DoShow just moves it to the layer and DoHide returns.
        if (std::find(currencies.begin(), currencies.end(), bar->Currency()) != currencies.end())
            all.push_back(bar->DoShow(layer, 0));
        else
            all.push_back(bar->DoHide(0));
    }
    co_await Engine::Tasks::WhenAll(all);
}

Engine::Task<void> MainTopBar::DoHide() {
    std::vector<Engine::Task<void>> all;
    for (BaseTopBar* bar : Live()) all.push_back(bar->DoHide(0));
    co_await Engine::Tasks::WhenAll(all);
}

Engine::Task<void> MainTopBar::ChangeLayer(int layer, float delay) {
    std::vector<Engine::Task<void>> all;
    // Hidden entries ignore this and keep their old layer; they get a new one at their next
    // DoShow.
    for (BaseTopBar* bar : Live()) all.push_back(bar->ChangeLayer(layer, delay));
    co_await Engine::Tasks::WhenAll(all);
}

void MainTopBar::Hide() {
    for (BaseTopBar* bar : Live()) bar->Hide();
}

void MainTopBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_bars", _bars);
}

void MainTopBar::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_bars);
}

}  // namespace Geartide
