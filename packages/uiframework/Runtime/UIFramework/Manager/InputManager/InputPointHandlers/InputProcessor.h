#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "UIFramework/Core/ViewsQueue.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/IProcessor.h"

namespace Brannock::UI {

// The processor of controls implementing TControl, with handlers of class THandler reused across
// touches: one per control in a touch, parked between touches (oldest reused first).
template <class TControl, class THandler>
class InputProcessor final : public IProcessor {
public:
    InputProcessor() : _handlers(4) {}

    std::type_index ControlHandleType() const override { return typeid(TControl); }
    void SetActive(bool active) override {
        _enable = active;
        if (!active) EndProcessing();
    }
    bool Active() const override { return _enable; }

    ITouchHandler* StartProcessing(const InputData& input) override {
        if (!_enable || !dynamic_cast<TControl*>(input.Control)) return nullptr;
        for (const auto& [control, handler] : _controlHandlers) {
            if (control == input.Control) return handler;
        }
        THandler* handler = nullptr;
        if (!_handlers.TryDequeue(handler)) {
            _owned.push_back(std::make_unique<THandler>());
            handler = _owned.back().get();
        }
        _controlHandlers.emplace_back(input.Control, handler);
        return handler;
    }

    void EndProcessing() override {
        for (const auto& entry : _controlHandlers) {
            entry.second->OnReset();
            _handlers.Enqueue(entry.second);
        }
        _controlHandlers.clear();
    }

    // Handler objects made so far.
    std::size_t HandlerCount() const { return _owned.size(); }

private:
    bool _enable = true;
    ViewsQueue<THandler*> _handlers;
    // In a touch only; the controls are compared, never called, through it.
    std::vector<std::pair<IControl*, THandler*>> _controlHandlers;
    std::vector<std::unique_ptr<THandler>> _owned;
};

}  // namespace Brannock::UI
