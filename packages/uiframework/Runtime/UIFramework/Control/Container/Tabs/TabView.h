#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {

class Tab;

// Shows one page at a time. A switch closes the shown page, then opens the new one; requests
// made during a switch wait, the latest one winning. Show a first tab before the first Open.
class TabView : public Element {
    ENGINE_COMPONENT(TabView)

public:
    TabView() = default;
    // A copy keeps the tabs and starts without handlers and without a shown tab.
    TabView(const TabView& other) : Element(other), Tabs(other.Tabs) {}
    ~TabView() override;

    // The order gives the indices. Read when the view is created.
    std::vector<Engine::Ref<Tab>> Tabs;

    Engine::Event<Tab*> OpenStarted;
    Engine::Event<Tab*> OpenCompleted;
    Engine::Event<Tab*> CloseStarted;
    Engine::Event<Tab*> CloseCompleted;

    Tab* OpenedTab() const { return _openedTab.Get(); }
    bool IsTransition() const { return _isTransition; }

    void Open(int index);
    void Open(Tab* tab);
    // Instant, without events; also during a switch.
    void Show(int index, bool updateIfSelected = false);
    void SetActive(bool isActive);

    virtual void OnInit() {}
    virtual void OnTerminate() {}

    // Fields: Tabs.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Opened();

    Engine::Ref<Tab> _openedTab;
    Engine::Ref<Tab> _nextTab;
    bool _isTransition = false;
    std::vector<Engine::ScopedSubscription> _clicks;
};

}  // namespace Brannock::UI
