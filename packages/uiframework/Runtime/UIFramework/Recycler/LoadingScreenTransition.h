#pragma once

#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/IRecyclable.h"

namespace Brannock::UI {

// A recyclable element with the hooks of a loading screen's transition; subclasses animate.
class LoadingScreenTransition : public Element, public IRecyclable {
    ENGINE_COMPONENT(LoadingScreenTransition)

public:
    LoadingScreenTransition() = default;
    LoadingScreenTransition(const LoadingScreenTransition& other) = default;
    ~LoadingScreenTransition() override;

    virtual void ShowViewTransition() {}
    virtual void HideViewTransition() {}
};

}  // namespace Brannock::UI
