#pragma once

#include "Engine/Async/Task.h"
#include "UIFramework/Element/Element.h"

namespace Geartide::UI::Upgrade {

// One tab of the upgrade popup. The popup preloads both tabs once per opening, initialises a tab
// each time it becomes the shown one (then scrolls it, one frame later), clears it when it stops
// being shown, and unloads both when it has closed.
class BaseUpgradeLayout : public Brannock::UI::Element {
public:
    ~BaseUpgradeLayout() override;

    // Whether closing the popup puts the top bar back on the page layer.
    virtual bool NeedChangeTobBarLayer() const = 0;
    virtual Engine::Task<void> Preload();
    // Activates the layout.
    virtual Engine::Task<void> Init();
    virtual Engine::Task<void> ScrollToTargetObject(bool withAnimation);
    // Deactivates the layout.
    virtual void Clear();
    virtual Engine::Task<void> Unload();
    // Closes the popup on top of the popups.
    virtual void ClosePopup();

protected:
    BaseUpgradeLayout() = default;
    BaseUpgradeLayout(const BaseUpgradeLayout& other) = default;
};

}  // namespace Geartide::UI::Upgrade
