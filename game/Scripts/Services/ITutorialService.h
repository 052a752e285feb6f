#pragma once

#include <vector>

#include "Scripts/Services/Services.h"

namespace Engine {
class Component;
}

namespace Geartide::Tutorials {

// The tutorials as the screens they pass through see them: whether one runs, and lifting a
// screen's objects onto the tutorial layer above its mask and back. Without the service no
// tutorial runs.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    virtual bool IsRunning() const = 0;
    // Moves the components' objects onto the tutorial layer.
    virtual void Highlight(const std::vector<Engine::Component*>& components) = 0;
    // Moves the component's object back where it was before Highlight.
    virtual void Unhighlight(Engine::Component& component) = 0;

    // The registered service; null without one.
    static ITutorialService* Find() { return Tools::Services::FindService<ITutorialService>(); }
    static bool IsTutorialRunning() {
        const auto* tutorials = Find();
        return tutorials && tutorials->IsRunning();
    }
};

}  // namespace Geartide::Tutorials
