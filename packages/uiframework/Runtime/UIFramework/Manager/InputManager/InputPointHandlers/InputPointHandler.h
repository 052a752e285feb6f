#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"
#include "UIFramework/Interfaces/ICancelable.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/InputProcessor.h"
#include "UIFramework/Models/RawInputData.h"
#include "UIFramework/Utilities/Exceptions.h"

namespace Brannock::UI {

// Turns the pointer frames of one touch into touch-handler calls: at the down, for every control
// hit and every enabled child-detectable control enclosing it, each processor may start a
// handler; press and up frames drive them; a cancel tells the cancelables and releases everything
// without clicks. A control reached twice in one down (hit itself and found as the enclosing
// control of another hit) is served once. Controls destroyed during a touch are skipped.
class InputPointHandler {
public:
    InputPointHandler();
    InputPointHandler(const InputPointHandler&) = delete;
    InputPointHandler& operator=(const InputPointHandler&) = delete;

    // A second processor for the same interface is refused with the warning
    // "[InputHandler] Processor for type {0} already exists.".
    template <class TControl, class THandler>
    void AddProcessor();
    // Nothing when there is no processor for TControl.
    template <class TControl>
    void ActiveProcessor(bool active);
    // Throws MissingComponentException "Processor for type {0} not found." without one.
    template <class TControl>
    bool IsActiveProcessor() const;
    void ClearProcessors();
    const std::vector<std::unique_ptr<IProcessor>>& Processors() const { return _processors; }

    void DownHandling(const RawInputData& raw);
    void PressedHandling(const RawInputData& raw);
    void UpHandling(const RawInputData& raw);
    // Tells every cancelable OnCancel, then every handler its up without control, then clears.
    void Cancel();
    // Forgets the touch: resets and parks every handler.
    void Clear();

    // Whether a touch is being followed.
    bool HasHandlers() const { return _entryCount > 0; }

    // The first enabled IChildControlDetectable among the control's ancestors, nearest first.
    static IControl* FindParentControl(IControl* control);

private:
    struct Entry {
        Engine::Ref<IControl> control;
        IControl* key = nullptr;  // compared with the frame's controls, never called
        std::vector<ITouchHandler*> handlers;
    };
    struct Call {
        Engine::Ref<IControl> control;
        ITouchHandler* handler;
    };

    IProcessor* FindProcessor(std::type_index type) const;
    Entry* FindEntry(IControl* control);
    Entry& AddEntry(IControl* control);
    // The live control of an entry when the frame's controls hold it, else null.
    static IControl* ControlIn(const Entry& entry, const RawInputData& raw);
    void TakeSnapshot(std::vector<Call>& calls) const;

    std::vector<Engine::Ref<ICancelable>> _cancelables;
    // Kept between touches, so that their lists keep their room.
    std::vector<Entry> _entries;
    std::size_t _entryCount = 0;
    std::vector<std::unique_ptr<IProcessor>> _processors;
    InputPoint _lastInputPoint;
    std::vector<Call> _snapshot;
};

template <class TControl, class THandler>
void InputPointHandler::AddProcessor() {
    if (FindProcessor(typeid(TControl))) {
        Engine::Debug::LogWarning("[InputHandler] Processor for type " + Engine::TypeRegistry::NameOf<TControl>() +
                                  " already exists.");
        return;
    }
    _processors.push_back(std::make_unique<InputProcessor<TControl, THandler>>());
}

template <class TControl>
void InputPointHandler::ActiveProcessor(bool active) {
    if (IProcessor* p = FindProcessor(typeid(TControl))) p->SetActive(active);
}

template <class TControl>
bool InputPointHandler::IsActiveProcessor() const {
    IProcessor* p = FindProcessor(typeid(TControl));
    if (!p)
        throw MissingComponentException("Processor for type " + Engine::TypeRegistry::NameOf<TControl>() +
                                        " not found.");
    return p->Active();
}

}  // namespace Brannock::UI
