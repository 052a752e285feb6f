/*
 * Settles an operation once: the first success or failure sets the status before it completes the
 * task, so awaiters resume with the outcome readable, and a destroy that comes before either
 * cancels the task.
 */
#include "Engine/RemoteContent/AsyncOperation.h"

namespace Engine::RemoteContent::detail {

void Operation::Release() {
    if (_destroyed || _refCount <= 0) return;
    if (--_refCount > 0) return;
    _destroyed = true;
    // Keep the object alive through the clean-up and the awaiters it may resume.
    auto self = shared_from_this();
    OnDestroy();
    if (!IsDone()) _completion.TrySetCanceled();
}

void Operation::Step() {
    if (_destroyed || IsDone()) return;
    try {
        Update();
    } catch (...) {
        // Update may have finished or released the operation before it threw; then the error is
        // dropped.
        if (!_destroyed && !IsDone()) Fail(std::current_exception());
    }
}

void Operation::Succeed() {
    if (IsDone()) return;
    _status = AsyncOperationStatus::Succeeded;
    _completion.TrySetResult();
}

void Operation::Fail(std::exception_ptr error) {
    if (IsDone()) return;
    _status = AsyncOperationStatus::Failed;
    _error = std::move(error);
    _completion.TrySetResult();
}

}  // namespace Engine::RemoteContent::detail
