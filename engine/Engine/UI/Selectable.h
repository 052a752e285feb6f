#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/RoutineBehaviour.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine {

// The base of the UI package's controls: an interactable flag, navigation links to the
// neighbouring controls, and the press and selection state. A left press on an interactable
// control with navigation selects it in the current event system; a navigation step moves the
// selection to the control found in that direction.
class Selectable : public RoutineBehaviour, public IPointerDownHandler, public IPointerUpHandler, public IMoveHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    struct Navigation {
        // Horizontal and Vertical allow one axis each, Automatic both; Explicit uses the links.
        enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
        Mode mode = Mode::Automatic;
        Ref<Selectable> selectOnUp;
        Ref<Selectable> selectOnDown;
        Ref<Selectable> selectOnLeft;
        Ref<Selectable> selectOnRight;
    };

    ~Selectable() override;

    // The enabled selectables of active objects, in the order they were enabled.
    static std::vector<Selectable*> AllSelectables();

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    virtual bool IsInteractable() const { return _interactable; }
    const Engine::Selectable::Navigation& GetNavigation() const { return _navigation; }
    void SetNavigation(const Engine::Selectable::Navigation& navigation) { _navigation = navigation; }
    bool IsPointerDown() const { return _isPointerDown; }
    SelectionState CurrentSelectionState() const;

    // The interactable selectable nearest in the world direction from this one's centre,
    // weighing closeness against alignment; null when there is none.
    Selectable* FindSelectable(const glm::vec3& direction) const;
    virtual Selectable* FindSelectableOnLeft();
    virtual Selectable* FindSelectableOnRight();
    virtual Selectable* FindSelectableOnUp();
    virtual Selectable* FindSelectableOnDown();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void Select();

    // Fields: interactable, navigation {mode, selectOnUp, selectOnDown, selectOnLeft, selectOnRight}.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    Selectable() = default;
    // A copy starts released.
    Selectable(const Selectable& other)
        : RoutineBehaviour(other), _interactable(other._interactable), _navigation(other._navigation) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void Navigate(Selectable* target);
    glm::vec3 Centre() const;

    bool _interactable = true;
    Navigation _navigation;
    bool _isPointerDown = false;
};

}  // namespace Engine
