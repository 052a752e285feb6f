/*
 * Keeps a shared list of enabled controls and moves the selection among them. Enabling adds a
 * control to the list, disabling takes it out, and the directional search walks it. A move event
 * picks a neighbour by explicit link or by search, then hands its object to the event system,
 * which holds the selection. Only the press flag is stored here, so the selection state is worked
 * out afresh on each query.
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// A function-local static is built on first use, so the list does not depend on the order of
// static initialisation.
HostLocal<std::vector<Ref<Selectable>>>& EnabledSelectables() {
    static HostLocal<std::vector<Ref<Selectable>>> enabled;
    return enabled;
}

// Modes work as bit flags: Automatic (3) & Vertical (2) is 2, so the axis is allowed, while
// Horizontal (1) & Vertical (2) is 0.
bool Allows(Selectable::Navigation::Mode mode, Selectable::Navigation::Mode axis) {
    return (static_cast<int>(mode) & static_cast<int>(axis)) != 0 && mode != Selectable::Navigation::Mode::Explicit;
}

}  // namespace

Selectable::~Selectable() = default;

// Purges empty references first, so the result holds no null. It is a snapshot: enabling or
// disabling controls while walking it does not disturb the loop, but the raw pointers keep nothing
// alive.
std::vector<Selectable*> Selectable::AllSelectables() {
    auto& enabled = EnabledSelectables().Get();
    std::erase_if(enabled, [](const Ref<Selectable>& s) { return !s; });
    std::vector<Selectable*> out;
    for (const auto& s : enabled) out.push_back(s.Get());
    return out;
}

void Selectable::OnEnable() { EnabledSelectables().Get().emplace_back(this); }

void Selectable::OnDisable() {
    std::erase_if(EnabledSelectables().Get(), [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
    // Without this, a control disabled in mid-press would still count as pressed when enabled
    // again.
    _isPointerDown = false;
    EventSystem* events = EventSystem::Current();
    // Gives up the selection only if this object holds it; another control's selection stays.
    if (events && events->CurrentSelectedGameObject() == GetSceneObject()) events->SetSelectedGameObject(nullptr);
    RoutineBehaviour::OnDisable();
}

// The order of the tests is the priority: Disabled hides a press, and a press hides the selection.
// Highlighted is not reported here.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_isPointerDown) return SelectionState::Pressed;
    EventSystem* events = EventSystem::Current();
    if (events && events->CurrentSelectedGameObject() == GetSceneObject()) return SelectionState::Selected;
    return SelectionState::Normal;
}

// The rect's x and y are its corner relative to the node, so the middle can lie away from the
// node's position: x 0 with width 100 puts it 50 local units to the side.
glm::vec3 Selectable::Centre() const {
    const Transform& t = *GetTransform();
    if (const auto* rect = GetSceneObject()->GetComponent<RectTransform>()) {
        const Engine::Rect r = rect->Rect();
        return t.TransformPoint(glm::vec3(r.x + r.width / 2, r.y + r.height / 2, 0));
    }
    return t.Position();
}

// The direction may have any length but zero, since it is normalised first.
Selectable* Selectable::FindSelectable(const glm::vec3& direction) const {
    const glm::vec3 dir = glm::normalize(direction);
    const glm::vec3 from = Centre();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : AllSelectables()) {
        if (s == this || !s->IsInteractable() || s->_navigation.mode == Navigation::Mode::None) continue;
        const glm::vec3 to = s->Centre() - from;
        const float along = glm::dot(dir, to);
        // Drops controls behind or exactly sideways, and also those with the same centre, which
        // would make the score 0 / 0.
        if (along <= 0) continue;
        // Nearer and better aligned scores higher.
        const float score = along / glm::dot(to, to);
        // A control 100 straight ahead scores 100 / 10000 = 0.01, and one 50 ahead and 50 aside
        // scores 50 / 5000 = 0.01 too. On such a tie the strict comparison keeps the one enabled
        // earlier.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

// In Explicit mode an empty link gives null, with no fallback to the search. Otherwise left is the
// control's own left: turned 90 degrees about z, it searches along world -y. The other three
// directions work alike.
Selectable* Selectable::FindSelectableOnLeft() {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnLeft.Get();
    return Allows(_navigation.mode, Navigation::Mode::Horizontal) ? FindSelectable(GetTransform()->Rotation() * glm::vec3(-1, 0, 0)) : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnRight.Get();
    return Allows(_navigation.mode, Navigation::Mode::Horizontal) ? FindSelectable(GetTransform()->Rotation() * glm::vec3(1, 0, 0)) : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnUp.Get();
    return Allows(_navigation.mode, Navigation::Mode::Vertical) ? FindSelectable(GetTransform()->Rotation() * glm::vec3(0, 1, 0)) : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnDown.Get();
    return Allows(_navigation.mode, Navigation::Mode::Vertical) ? FindSelectable(GetTransform()->Rotation() * glm::vec3(0, -1, 0)) : nullptr;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(GetSceneObject());
}

// With no target the selection stays where it is. The active check matters for explicit links,
// which can name a disabled control, whereas the search covers only enabled ones.
void Selectable::Navigate(Selectable* target) {
    if (target && target->IsActiveAndEnabled()) target->Select();
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left: Navigate(FindSelectableOnLeft()); break;
        case MoveDirection::Right: Navigate(FindSelectableOnRight()); break;
        case MoveDirection::Up: Navigate(FindSelectableOnUp()); break;
        case MoveDirection::Down: Navigate(FindSelectableOnDown()); break;
        case MoveDirection::None: break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && _navigation.mode != Navigation::Mode::None) Select();
    // Set even when the control was not selected; while it is not interactable,
    // CurrentSelectionState still reports Disabled.
    _isPointerDown = true;
}

// Does not ask for interactability, so a control switched off in mid-press is still released.
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _isPointerDown = false;
}

void Selectable::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    RoutineBehaviour::ReadFields(fields, reader);
    reader.Read(fields, "interactable", _interactable);
    // A missing or non-object navigation entry leaves the current mode and links untouched.
    if (auto it = fields.find("navigation"); it != fields.end() && it->is_object()) {
        reader.Read(*it, "mode", _navigation.mode);
        reader.ReadRef(*it, "selectOnUp", _navigation.selectOnUp);
        reader.ReadRef(*it, "selectOnDown", _navigation.selectOnDown);
        reader.ReadRef(*it, "selectOnLeft", _navigation.selectOnLeft);
        reader.ReadRef(*it, "selectOnRight", _navigation.selectOnRight);
    }
}

void Selectable::RemapReferences(const ReferenceMap& map) {
    RoutineBehaviour::RemapReferences(map);
    // The copy constructor takes the links over as they are, so a link added to Navigation has to
    // be listed here as well.
    map.Remap(_navigation.selectOnUp, _navigation.selectOnDown, _navigation.selectOnLeft, _navigation.selectOnRight);
}

}  // namespace Engine
