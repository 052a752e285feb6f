#include "UIFlow/Transition/AsyncDisposableSource.h"

#include <utility>

namespace Brannock::UIFlow {

AsyncDisposableSource::AsyncDisposableSource(DisposeAction disposeAction)
    : _disposeAction(std::move(disposeAction)) {}

Engine::Task<void> AsyncDisposableSource::DisposeAsync() {
    // Taken out first, so that a second call made while the first one awaits finds nothing to do.
    auto action = std::exchange(_disposeAction, nullptr);
    if (action) co_await action();
}

}  // namespace Brannock::UIFlow
