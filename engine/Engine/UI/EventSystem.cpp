/*
 * Turns touch or mouse input into pointer events for the scene objects under the pointer. On each
 * Update the current system reads one pointer state and leads a press through Press, Move and
 * Release, which share _pointer and the receivers chosen at the press. Receivers for press, drag
 * and click are looked up separately, so they can be different objects. Scroll and SendMove stand
 * apart from the press and use event data of their own.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Core/HostLocal.h"
#include "Engine/Core/StableSort.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/TemplateReader.h"

namespace Engine {
namespace {

HostLocal<std::vector<Ref<EventSystem>>>& Systems() {
    static HostLocal<std::vector<Ref<EventSystem>>> systems;
    return systems;
}

}  // namespace

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
    auto& systems = Systems().Get();
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
    // The system enabled last is the current one; when it goes, the one enabled before it takes
    // over.
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::OnEnable() { Systems().Get().emplace_back(this); }

void EventSystem::OnDisable() {
    std::erase_if(Systems().Get(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
    // A press under way is closed, so its receivers still get their pointer-up and end-of-drag
    // calls.
    if (_pressed) Release(nullptr);
}

EventSystem::Hit EventSystem::Raycast(const glm::vec2& screen) {
    // Kept between casts, so that a cast each frame allocates nothing.
    static std::vector<Camera*> cameras;
    cameras.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
    // The camera with the greatest depth is asked first and the first hit ends the search. Equal
    // depths keep the order of AllCameras.
    StableSortInPlace(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() > b->Depth(); });
    for (Camera* camera : cameras) {
        if (!camera->PixelRect().Contains(screen)) continue;
        const Ray ray = camera->ScreenPointToRay(glm::vec3(screen, 0));
        const RaycastHit2D hit =
            Physics2D::GetRayIntersection(ray, std::numeric_limits<float>::infinity(), camera->CullingMask());
        if (hit.collider) return {hit.collider->GetSceneObject(), camera};
    }
    return {};
}

std::optional<EventSystem::PointerState> EventSystem::ReadPointer() const {
    PointerState p;
    // A touch takes precedence over the mouse, and only the first touch is followed.
    if (Input::TouchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        p.position = t.position;
        p.down = t.phase == TouchPhase::Began;
        p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        p.held = !p.up;
        return p;
    }
    if (!Input::MousePresent()) return std::nullopt;
    p.position = Input::MousePosition();
    for (int b = 0; b < Input::MouseButtonCount; ++b) {
        // A button released in this frame counts as well, or its up would be missed. The
        // lowest-numbered button wins; with none, the state holds just a position, and Update ends
        // any open press.
        if (!Input::GetMouseButton(b) && !Input::GetMouseButtonUp(b)) continue;
        p.button = static_cast<PointerEventData::InputButton>(b);
        p.down = Input::GetMouseButtonDown(b);
        p.up = Input::GetMouseButtonUp(b);
        p.held = Input::GetMouseButton(b);
        break;
    }
    return p;
}

void EventSystem::Update() {
    if (Current() != this) return;
    const auto pointer = ReadPointer();
    if (pointer) {
        // The three steps run in this order so that a press and release read in the same frame
        // still give a full down, up and click.
        if (pointer->down && !_pressed) Press(*pointer);
        if (_pressed) Move(*pointer);
        // Not being held is enough to release, even when no up was read.
        if (_pressed && (pointer->up || !pointer->held)) Release(&*pointer);
    } else if (_pressed) {
        Release(nullptr);
    }
    Scroll();
}

void EventSystem::Press(const PointerState& p) {
    const Hit hit = Raycast(p.position);
    _pressed = true;
    _pointer = PointerEventData();
    _pointer.button = p.button;
    _pointer.position = p.position;
    _pointer.pressPosition = p.position;
    _pressCamera = hit.camera;
    _pointer.pressEventCamera = hit.camera;
    _pointer.enterEventCamera = hit.camera;
    // Keeps the object that took the press; Release sends it the pointer-up wherever the pointer
    // is by then.
    _press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit.object, [this](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    _drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit.object);
    _click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.object);
    _pointer.pointerPress = _press.Get();
    _pointer.pointerDrag = _drag.Get();
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        _drag.Get(), [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_pointer); });
}

void EventSystem::Move(const PointerState& p) {
    // Must come before the position is overwritten, since it is measured from the last one.
    _pointer.delta = p.position - _pointer.position;
    _pointer.position = p.position;
    const Hit hit = Raycast(p.position);
    // A camera destroyed during the press reads as none.
    _pointer.pressEventCamera = _pressCamera.Get();
    // Over empty space the camera of the press stands in, so a drag that leaves every object still
    // has a camera to work with.
    _pointer.enterEventCamera = hit.camera ? hit.camera : _pointer.pressEventCamera;
    if (_pointer.delta == glm::vec2(0, 0) || !_drag) return;
    // Distance is taken from the press position, not from the last frame, so slow movement adds
    // up: with a threshold of 10, two moves of 6 in one direction begin the drag on the second.
    if (!_pointer.dragging &&
        (!_pointer.useDragThreshold || glm::distance(_pointer.position, _pointer.pressPosition) >= _dragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(_drag.Get(), [this](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        // Set after OnBeginDrag, whose handler still sees false. OnDrag follows in the same call,
        // and from here on the release no longer clicks.
        _pointer.dragging = true;
    }
    if (_pointer.dragging)
        ExecuteEvents::Execute<IDragHandler>(_drag.Get(), [this](IDragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::Release(const PointerState* p) {
    _pressed = false;
    _pointer.pressEventCamera = _pressCamera.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(_press.Get(), [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    // A pointer that went away (no reading, or the system switched off) clicks nothing.
    if (p && _click && !_pointer.dragging) {
        // A click needs the object under the pointer to lead to the same click handler as at the
        // press, so sliding off before letting go cancels it.
        if (ExecuteEvents::GetEventHandler<IPointerClickHandler>(Raycast(p->position).object) == _click.Get())
            ExecuteEvents::Execute<IPointerClickHandler>(_click.Get(),
                                                         [this](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    }
    if (_pointer.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(_drag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    // Cleared only after OnEndDrag, so that its handler still sees a drag.
    _pointer.dragging = false;
    _press = nullptr;
    _drag = nullptr;
    _click = nullptr;
}

void EventSystem::Scroll() {
    const glm::vec2 delta = Input::MouseScrollDelta();
    if (delta == glm::vec2(0, 0) || !Input::MousePresent()) return;
    // Fresh data, so that scrolling during a press leaves _pointer as it is.
    PointerEventData data;
    data.position = Input::MousePosition();
    data.scrollDelta = delta;
    const Hit hit = Raycast(data.position);
    data.enterEventCamera = hit.camera;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit.object, [&data](IScrollHandler& h) { h.OnScroll(data); });
}

bool EventSystem::SendMove(MoveDirection direction) {
    AxisEventData data{direction};
    // Goes to the selected object, wherever the pointer is.
    return ExecuteEvents::Execute<IMoveHandler>(_selected.Get(), [&data](IMoveHandler& h) { h.OnMove(data); });
}

void EventSystem::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "dragThreshold", _dragThreshold);
}

}  // namespace Engine
