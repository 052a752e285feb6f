/*
 * Raises the error that awaiters give when their result is read too early.
 */
#include "AsyncAwaiter.h"

namespace Vantor::Common::Async::Awaiters::detail {

void ThrowNotFinished() {
    throw std::logic_error(
        "GetResult was called before the awaited task finished; the main thread cannot wait for it, await it instead.");
}

}  // namespace Vantor::Common::Async::Awaiters::detail
