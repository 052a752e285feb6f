#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "UIFramework/Interfaces/IControl.h"

namespace Engine {
class Transform;
}

namespace Brannock::UI {

// Shortcuts from a control to the script component it is and to its object.
class ControlExtensions {
public:
    // Null for a control that is not a script component.
    static Engine::Behaviour* GetComponent(IControl* control) { return dynamic_cast<Engine::Behaviour*>(control); }
    static bool IsEnabled(IControl* control) {
        const Engine::Behaviour* b = GetComponent(control);
        return b && b->Enabled();
    }
    static Engine::Transform* GetTransform(IControl* control);
    static Engine::SceneObject* GetSceneObject(IControl* control);
    // The world position of its node.
    static glm::vec3 GetPosition(IControl* control);

    // The first component that is a T on the control's object.
    template <class T>
    static T* GetComponent(IControl* control) {
        Engine::SceneObject* o = GetSceneObject(control);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Every control on the control's object and its active descendants (the inactive ones too
    // when asked), in hierarchy and component order.
    static std::vector<IControl*> GetControls(IControl* control);
    static void GetControls(IControl* control, std::vector<IControl*>& list, bool includeInactive);
};

}  // namespace Brannock::UI
