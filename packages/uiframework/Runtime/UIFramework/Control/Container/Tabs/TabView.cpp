/*
 * Switches between tabs through a chain of callbacks: close the old page, record the new tab, open
 * it, then serve a waiting request. _isTransition guards the chain and _nextTab holds one request
 * at most. With the default page animations the whole chain finishes inside the Open call.
 */
#include "UIFramework/Control/Container/Tabs/TabView.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Control/Container/Tabs/Tab.h"
#include "UIFramework/Control/Container/Tabs/TabContent.h"

namespace Brannock::UI {

TabView::~TabView() = default;

void TabView::Awake() {
    Element::Awake();
    for (auto& tab : Tabs) {
        tab->Init();
        _clicks.emplace_back(tab->Click.Subscribe([this](Tab* clicked) { Open(clicked); }));
    }
    OnInit();
}

void TabView::OnDestroy() {
    for (auto& tab : Tabs)
        if (tab) tab->Terminate();
    _clicks.clear();
    OnTerminate();
}

// A negative index becomes a huge size_t, so at() throws std::out_of_range for it just as for one
// past the end.
void TabView::Open(int index) { Open(Tabs.at(static_cast<size_t>(index)).Get()); }

void TabView::Open(Tab* tab) {
    if (_isTransition) {
        // Overwrites an earlier request: if C and then D are asked for while A gives way to B, D
        // opens after B and C is dropped.
        _nextTab = tab;
        return;
    }
    if (tab == _openedTab.Get()) return;
    Tab* previous = _openedTab.Get();
    _isTransition = true;
    CloseStarted.Raise(previous);
    previous->Close(tab, [this, tab, previous] {
        // _openedTab still names the closed tab here; it changes between CloseCompleted and
        // OpenStarted.
        CloseCompleted.Raise(_openedTab.Get());
        _openedTab = tab;
        OpenStarted.Raise(tab);
        tab->Open(previous, [this] { Opened(); });
    });
}

void TabView::Opened() {
    OpenCompleted.Raise(_openedTab.Get());
    // Cleared after OpenCompleted, so an Open made by a handler is queued and picked up just
    // below, and before Open(queued), which would otherwise queue itself again.
    _isTransition = false;
    if (Tab* queued = _nextTab.Get()) {
        _nextTab = nullptr;
        Open(queued);
    }
    _nextTab = nullptr;
}

void TabView::Show(int index, bool updateIfSelected) {
    Tab* tab = Tabs.at(static_cast<size_t>(index)).Get();
    if (tab != _openedTab.Get()) {
        if (_openedTab) _openedTab->CloseInstantly();
        _openedTab = tab;
        tab->OpenInstantly();
    } else if (updateIfSelected) {
        tab->OpenInstantly();
    }
}

void TabView::SetActive(bool isActive) {
    for (auto& tab : Tabs) tab->Content()->GetSceneObject()->SetActive(isActive && tab.Get() == _openedTab.Get());
    GetSceneObject()->SetActive(isActive);
}

void TabView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRefs(fields, "Tabs", Tabs);
}

void TabView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(Tabs);
}

}  // namespace Brannock::UI
