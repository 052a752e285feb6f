#pragma once

#include "Scripts/UI/UIFlow/BaseManager.h"
#include "Scripts/UI/UIFlow/IMainPage.h"
#include "UIFlow/Strategies/SingleStrategy.h"
#include "UIFlow/Views/BasePage.h"

namespace Geartide {

// The full-screen pages: one shown at a time, the covered ones kept stacked.
class PageManager final : public BaseManager<Brannock::UIFlow::SingleStrategy, Brannock::UIFlow::BasePage, PageManager> {
public:
    PageManager() = default;

    template <class T>
    static T* GetPage() {
        return Cached<T>();
    }
    template <class T>
    static bool IsInStack() {
        return CurrentStrategy().template IsInStack<T>();
    }
    template <class T>
    static bool RemoveView() {
        return Instance().Manager::template RemoveView<T>();
    }
    using BaseManager::LoadView;

    // Whether the page on top is the main (in-game) page; false with no page open.
    static bool IsMainPageOnTop() {
        auto top = Instance().TopView();
        return top && dynamic_cast<IMainPage*>(top->View());
    }

    // Closes the top page unless it is the main page; then, or with no page open, nothing.
    static void CloseLast() { CloseLastAsync(); }
    // The context being closed, or null when nothing is closed.
    static std::shared_ptr<Brannock::UIFlow::IContext> CloseLastAsync() {
        if (!Instance().TopView() || IsMainPageOnTop()) return nullptr;
        return BaseManager::CloseLast();
    }
};

}  // namespace Geartide
