/*
 * Drives one touch through down, press and up, with the entries as its record. DownHandling fills
 * them with controls and the handlers started for them, and the later steps work from those
 * entries, so a control first reached in a press frame gets no handler. From then on the frame's
 * hits only decide whether a handler receives its control or null. Control code runs inside these
 * calls and may end the touch, so the press loop rechecks its bounds and the up and cancel loops
 * use copies.
 */
#include "UIFramework/Manager/InputManager/InputPointHandlers/InputPointHandler.h"

#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "UIFramework/Extensions/ControlExtensions.h"
#include "UIFramework/Interfaces/IChildControlDetectable.h"
#include "UIFramework/Interfaces/IParentControlDetectionBlocker.h"

namespace Brannock::UI {

InputPointHandler::InputPointHandler() { _processors.reserve(4); }

void InputPointHandler::ClearProcessors() { _processors.clear(); }

IProcessor* InputPointHandler::FindProcessor(std::type_index type) const {
    for (const auto& p : _processors) {
        if (p->ControlHandleType() == type) return p.get();
    }
    return nullptr;
}

InputPointHandler::Entry* InputPointHandler::FindEntry(IControl* control) {
    for (std::size_t i = 0; i < _entryCount; ++i) {
        // The address alone is not enough: a new control may be allocated where a destroyed one
        // was, so the reference must still be live.
        if (_entries[i].key == control && _entries[i].control) return &_entries[i];
    }
    return nullptr;
}

InputPointHandler::Entry& InputPointHandler::AddEntry(IControl* control) {
    // Slots beyond the count are left from earlier touches: with 3 slots and a count of 1, slot 1
    // is reused. Growing the vector may move the entries, so references taken before this call may
    // dangle.
    if (_entryCount == _entries.size()) _entries.emplace_back();
    Entry& e = _entries[_entryCount++];
    e.control = control;
    e.key = control;
    e.handlers.clear();
    return e;
}

IControl* InputPointHandler::ControlIn(const Entry& entry, const RawInputData& raw) {
    IControl* live = entry.control.Get();
    return live && raw.Controls().Contains(live) ? live : nullptr;
}

// The climb starts at the parent, so the control's own object is not examined and DownHandling's
// walk always moves upward. Disabled detectables are passed over.
IControl* InputPointHandler::FindParentControl(IControl* control) {
    Engine::Transform* node = ControlExtensions::GetTransform(control);
    for (Engine::Transform* t = node ? node->Parent() : nullptr; t; t = t->Parent()) {
        auto* detectable = t->GetSceneObject()->GetComponent<IChildControlDetectable>();
        if (detectable && ControlExtensions::IsEnabled(detectable)) return detectable;
    }
    return nullptr;
}

void InputPointHandler::DownHandling(const RawInputData& raw) {
    for (IControl* hit : raw.Controls()) {
        for (IControl* c = hit; c; c = FindParentControl(c)) {
            // A disabled control gets no handlers and cannot block, but the walk still goes on to
            // its ancestors.
            if (!ControlExtensions::IsEnabled(c)) continue;
            // Reached before in this down (hit and enclosing at once): its handlers already run.
            if (!FindEntry(c)) {
                if (auto* cancelable = dynamic_cast<ICancelable*>(c)) {
                    bool known = false;
                    for (const auto& k : _cancelables) known = known || k == cancelable;
                    if (!known) _cancelables.emplace_back(cancelable);
                }
                Entry* entry = nullptr;
                for (const auto& processor : _processors) {
                    const InputData input{c, raw.Point()};
                    ITouchHandler* handler = processor->StartProcessing(input);
                    if (!handler) continue;
                    handler->OnDown(input);
                    // The entry is made only after a processor accepts the control, so HasHandlers
                    // stays false when no handler starts.
                    if (!entry) entry = FindEntry(c);
                    if (!entry) entry = &AddEntry(c);
                    entry->handlers.push_back(handler);
                }
            }
            // Tested after serving, and also for a control served earlier: a blocker gets its own
            // handlers, but its ancestors are not reached through it.
            if (dynamic_cast<IParentControlDetectionBlocker*>(c)) break;
        }
    }
}

void InputPointHandler::PressedHandling(const RawInputData& raw) {
    // Cancel has no frame of its own and hands this point to the handlers.
    _lastInputPoint = raw.Point();
    // Index walk: a handler may cancel the touch (the count drops to zero).
    for (std::size_t i = 0; i < _entryCount; ++i) {
        const InputData input{ControlIn(_entries[i], raw), raw.Point()};
        for (std::size_t h = 0; i < _entryCount && h < _entries[i].handlers.size(); ++h)
            _entries[i].handlers[h]->OnPress(input);
    }
}

// The handlers belong to the processors, so these pointers survive Clear, which only parks them. A
// parked handler has no control and ignores a late up.
void InputPointHandler::TakeSnapshot(std::vector<Call>& calls) const {
    calls.clear();
    for (std::size_t i = 0; i < _entryCount; ++i) {
        for (ITouchHandler* h : _entries[i].handlers) calls.push_back(Call{_entries[i].control, h});
    }
}

void InputPointHandler::UpHandling(const RawInputData& raw) {
    // Over a snapshot: a click may cancel or clear the touch while the ups run.
    std::vector<Call> calls = std::exchange(_snapshot, {});
    TakeSnapshot(calls);
    for (const Call& call : calls) {
        // Resolved again for each call, because an earlier up may have destroyed the control.
        IControl* live = call.control.Get();
        IControl* control = live && raw.Controls().Contains(live) ? live : nullptr;
        call.handler->OnUp(InputData{control, raw.Point()});
        // A control released under the pointer leaves the cancel list; one the pointer has left
        // stays until Cancel or Clear.
        if (control) {
            if (auto* cancelable = dynamic_cast<ICancelable*>(control))
                std::erase_if(_cancelables,
                              [cancelable](const Engine::Ref<ICancelable>& k) { return k == cancelable; });
        }
    }
    _snapshot = std::move(calls);
}

void InputPointHandler::Cancel() {
    // Moved out first, so a Cancel made from within an OnCancel finds the list empty and tells no
    // control twice.
    std::vector<Engine::Ref<ICancelable>> cancelables = std::move(_cancelables);
    _cancelables.clear();
    for (const auto& c : cancelables) {
        if (ICancelable* live = c.Get()) live->OnCancel();
    }
    std::vector<Call> calls = std::exchange(_snapshot, {});
    TakeSnapshot(calls);
    for (const Call& call : calls) call.handler->OnUp(InputData{nullptr, _lastInputPoint});
    _snapshot = std::move(calls);
    Clear();
}

void InputPointHandler::Clear() {
    _cancelables.clear();
    for (const auto& p : _processors) p->EndProcessing();
    for (std::size_t i = 0; i < _entryCount; ++i) {
        _entries[i].control.Reset();
        _entries[i].handlers.clear();
    }
    _entryCount = 0;
}

}  // namespace Brannock::UI
