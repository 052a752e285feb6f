#include "Disposable.h"

namespace Vantor::Common {

void Disposable::Dispose() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (_disposed) return;
    struct MarkDisposed {
        bool& flag;
        ~MarkDisposed() { flag = true; }
    } mark{_disposed};
    OnDispose();
}

const std::shared_ptr<IDisposable>& Disposable::Empty() {
    static const std::shared_ptr<IDisposable> empty = std::make_shared<EmptyDisposable>();
    return empty;
}

}  // namespace Vantor::Common
