#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/TopBar/BaseTopBar.h"
#include "Scripts/UI/TopBar/TopBarSettings.h"
#include "UIFramework/Element/Element.h"

namespace Geartide {

class BucksBar;
class ExperienceTokensBar;
class GemsBar;
class LevelBar;

// The strip of currency entries at the top of the game's screens, the template "MainTopBar" of the
// UI pool. It finds its entries by currency or by class and shows the set a screen asks for; at
// creation every entry is hidden. Fields: _bars (the entries, in display order).
class MainTopBar final : public Brannock::UI::Element {
    ENGINE_COMPONENT(MainTopBar)

public:
    MainTopBar() = default;
    // A copy builds its own maps when it is created.
    MainTopBar(const MainTopBar& other) : Element(other), _bars(other._bars) {}

    // The entry of the currency; null when the bar has none.
    BaseTopBar* Get(Geartide::Currency currency) const;
    // The entry of the class; a template without one is a std::logic_error.
    template <class T>
    T& GetBar() const {
        auto it = _barTypeDictionary.find(std::type_index(typeid(T)));
        T* bar = it == _barTypeDictionary.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
        if (!bar) throw std::logic_error("[MainTopBar] The top bar has no " + Engine::TypeRegistry::NameOf<T>() + ".");
        return *bar;
    }
    Geartide::BucksBar& BucksBar() const;
    Geartide::LevelBar& LevelBar() const;
    Geartide::GemsBar& GemsBar() const;
    Geartide::ExperienceTokensBar& ExperienceTokensBar() const;

    const std::vector<Engine::Ref<BaseTopBar>>& Bars() const { return _bars; }
    // The currencies of the shown entries, in display order.
    std::vector<Geartide::Currency> GetShowedCurrencies() const;

    void ApplyInstantly();
    // Shows the entries of the settings' currencies on the layer and hides the others, all at once;
    // no settings hides them all.
    Engine::Task<void> DoShow(int layer = BaseTopBar::DefaultLayer, std::optional<TopBarSettings> settings = {});
    Engine::Task<void> DoHide();
    Engine::Task<void> ChangeLayer(int layer, float delay = 0);
    // Every entry hidden at once.
    void Hide();

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    // Builds the maps (a second entry of one class or currency is logged and left out of them),
    // then hides every entry.
    void Awake() override;

private:
    std::vector<BaseTopBar*> Live() const;

    std::vector<Engine::Ref<BaseTopBar>> _bars;
    std::map<std::type_index, Engine::Ref<BaseTopBar>> _barTypeDictionary;
    std::map<Geartide::Currency, Engine::Ref<BaseTopBar>> _barCurrencyDictionary;
};

}  // namespace Geartide
