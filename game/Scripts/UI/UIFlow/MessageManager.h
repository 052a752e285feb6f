#pragma once

#include "Scripts/UI/UIFlow/BaseManager.h"
#include "UIFlow/Strategies/OverlayStrategy.h"
#include "UIFlow/Views/BaseMessageBox.h"

namespace Geartide {

// The message boxes: each opens over the ones below, which stay shown.
class MessageManager final
    : public BaseManager<Brannock::UIFlow::OverlayStrategy, Brannock::UIFlow::BaseMessageBox, MessageManager> {
public:
    MessageManager() = default;

    template <class T>
    static T* GetMessage() {
        return Cached<T>();
    }
    using BaseManager::LoadView;
};

}  // namespace Geartide
