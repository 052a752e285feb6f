#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Debug.h"
#include "UIFramework/Core/ObjectPoolBase.h"

namespace Brannock::UI {

// Recycles plain objects made with T's parameterless constructor. The pool owns every object it
// created (they live as long as the pool); an object handed out belongs to the caller until it is
// released. An object the pool did not create may be released into it too; its owner must then
// keep it alive while the pool can hand it out.
template <class T>
class ObjectPool final : public ObjectPoolBase {
public:
    using Action = std::function<void(T&)>;

    // Either action may be empty: receive runs on every object handed out, release on every one
    // taken back.
    explicit ObjectPool(Action receive = {}, Action release = {})
        : _receive(std::move(receive)), _release(std::move(release)) {}

    T* Get() {
        T* element;
        if (!_stack.empty()) {
            element = _stack.back();
            _stack.pop_back();
        } else {
            _created.push_back(std::make_unique<T>());
            element = _created.back().get();
            SetCountAll(CountAll() + 1);
        }
        if (_receive) _receive(*element);
        return element;
    }

    // Null is ignored. Releasing the object that was released last is reported and ignored, so
    // that it is never handed out twice.
    void Release(T* element) {
        if (!element) return;
        if (!_stack.empty() && _stack.back() == element) {
            Engine::Debug::LogError("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (_release) _release(*element);
        _stack.push_back(element);
    }

    int32_t CountInactive() const override { return static_cast<int32_t>(_stack.size()); }

private:
    std::vector<T*> _stack;
    std::vector<std::unique_ptr<T>> _created;
    Action _receive;
    Action _release;
};

}  // namespace Brannock::UI
