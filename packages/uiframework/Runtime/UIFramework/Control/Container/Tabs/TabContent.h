#pragma once

#include <functional>

#include "UIFramework/Element/Element.h"

namespace Brannock::UI {

class Tab;

// The page a Tab opens. The default animations switch the page's object on and off at once;
// a subclass that animates calls onComplete (or OpenComplete/CloseComplete) when it is done.
class TabContent : public Element {
    ENGINE_COMPONENT(TabContent)

public:
    TabContent() = default;
    TabContent(const TabContent& other) = default;
    ~TabContent() override;

    bool IsOpened = false;

    void Init() { OnInit(); }
    void Terminate() { OnTerminate(); }
    void OpenInstantly();
    void CloseInstantly();
    void Open(Tab* previousTab, std::function<void()> onComplete);
    void Close(Tab* nextTab, std::function<void()> onComplete);
    void OpenComplete();
    void CloseComplete();

    virtual void OnInit() {}
    virtual void OnOpenComplete() {}
    virtual void OnCloseComplete() {}
    virtual void OnTerminate() {}
    virtual void PlayAnimationOpen(Tab* previousTab, std::function<void()> onComplete);
    virtual void PlayAnimationClose(Tab* nextTab, std::function<void()> onComplete);
    virtual void OnOpenStart() {}
    virtual void OnCloseStart() {}
};

}  // namespace Brannock::UI
