#pragma once

#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/IRecyclable.h"

namespace Engine {
class RectTransform;
}

namespace Brannock::UI {

// Covers a parent rect on a layer, one unit in front of that layer's UI camera: its collider
// carries no control, so the UI raycast stops on it and nothing behind it gets the pointer.
// Taken from and given back to the recycler.
class Blocker : public Element, public IRecyclable {
    ENGINE_COMPONENT(Blocker)

public:
    // Shows a blocker from the recycler for as long as it lives; each scope hides its own.
    class Scope {
    public:
        Scope(int layer, Engine::RectTransform& parent);
        ~Scope() { Dispose(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Hides the blocker; later calls do nothing.
        void Dispose();

    private:
        Engine::Ref<Blocker> _blocker;
    };

    Blocker() = default;
    Blocker(const Blocker& other) = default;
    ~Blocker() override;

    void Show(int layer, Engine::RectTransform& parent);
    // Back to the recycler, which parks and deactivates it.
    void Hide();
};

}  // namespace Brannock::UI
