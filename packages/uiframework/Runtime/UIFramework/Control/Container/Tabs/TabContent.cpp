/*
 * Runs a page's opening and closing as a start hook, an optional animation, the IsOpened change
 * and a completion hook. The animated path ends in the callback handed to PlayAnimationOpen or
 * PlayAnimationClose, so IsOpened keeps its old value until the animation calls it.
 */
#include "UIFramework/Control/Container/Tabs/TabContent.h"

#include "Engine/Scene/SceneObject.h"

namespace Brannock::UI {

TabContent::~TabContent() = default;

void TabContent::OpenInstantly() {
    OnOpenStart();
    IsOpened = true;
    OnOpenComplete();
}

void TabContent::CloseInstantly() {
    OnCloseStart();
    IsOpened = false;
    OnCloseComplete();
}

void TabContent::Open(Tab* previousTab, std::function<void()> onComplete) {
    OnOpenStart();
    PlayAnimationOpen(previousTab, [this, onComplete = std::move(onComplete)] {
        // The flag changes before the hook and the caller's callback, so both already see the new
        // state.
        IsOpened = true;
        OnOpenComplete();
        if (onComplete) onComplete();
    });
}

void TabContent::Close(Tab* nextTab, std::function<void()> onComplete) {
    OnCloseStart();
    PlayAnimationClose(nextTab, [this, onComplete = std::move(onComplete)] {
        IsOpened = false;
        OnCloseComplete();
        if (onComplete) onComplete();
    });
}

void TabContent::OpenComplete() {
    IsOpened = true;
    OnOpenComplete();
}

void TabContent::CloseComplete() {
    IsOpened = false;
    OnCloseComplete();
}

void TabContent::PlayAnimationOpen(Tab*, std::function<void()> onComplete) {
    GetSceneObject()->SetActive(true);
    if (onComplete) onComplete();
}

void TabContent::PlayAnimationClose(Tab*, std::function<void()> onComplete) {
    // The object is off before OnCloseComplete runs, whereas Tab::CloseInstantly runs the close
    // hooks first and switches it off afterwards.
    GetSceneObject()->SetActive(false);
    if (onComplete) onComplete();
}

}  // namespace Brannock::UI
