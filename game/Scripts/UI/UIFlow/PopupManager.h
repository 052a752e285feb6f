#pragma once

#include "Scripts/UI/UIFlow/BaseManager.h"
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
};

}  // namespace Geartide
