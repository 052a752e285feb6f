/*
 * Couples a clickable button with the page it opens. A click is just reported through Click;
 * TabView subscribes to it and decides whether to call Open and Close on the tabs involved.
 */
#pragma once

#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/IClickable.h"

namespace Brannock::UI {

class TabContent;

// The button of a tab view that opens its page.
class Tab : public Element, public IClickable {
    ENGINE_COMPONENT(Tab)

public:
    Tab() = default;
    // A copy starts without handlers.
    Tab(const Tab& other) : Element(other), _content(other._content) {}
    ~Tab() override;

    Engine::Event<Tab*> Click;

    TabContent* Content() const { return _content.Get(); }
    void SetContent(TabContent* content) { _content = content; }

    void Init();
    void OpenInstantly();
    void CloseInstantly();
    void Open(Tab* previousTab, std::function<void()> onComplete);
    void Close(Tab* nextTab, std::function<void()> onComplete);
    void Terminate();

    virtual void OnActivate() {}
    // Also runs from Init, before the tab has ever been opened, so an override must cope with a
    // tab that is not active yet.
    virtual void OnDeactivate() {}
    // Opens nothing by itself: without a subscriber to Click the press has no effect.
    void OnClick() override { Click.Raise(this); }

    // Fields: Content.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<TabContent> _content;
};

}  // namespace Brannock::UI
