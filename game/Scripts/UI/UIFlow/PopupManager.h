#pragma once

#include "Scripts/UI/UIFlow/BaseManager.h"
#include "Scripts/UI/UIFlow/IPausingPopup.h"
#include "UIFlow/Strategies/SingleStrategy.h"
#include "UIFlow/Views/BasePopup.h"

namespace Geartide {

// The popups: one shown at a time, the covered ones kept stacked.
class PopupManager final
    : public BaseManager<Brannock::UIFlow::SingleStrategy, Brannock::UIFlow::BasePopup, PopupManager> {
public:
    PopupManager() = default;

    template <class T>
    static T* GetPopup() {
        return Cached<T>();
    }

    // Whether the popup on top stops world time; false with no popup open.
    static bool IsPausingPopupOnTop() {
        auto top = Instance().TopView();
        return top && dynamic_cast<IPausingPopup*>(top->View());
    }
};

}  // namespace Geartide
