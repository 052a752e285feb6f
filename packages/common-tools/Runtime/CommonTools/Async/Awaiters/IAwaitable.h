#pragma once

#include "AsyncAwaiter.h"

namespace Vantor::Common::Async::Awaiters {

// Something that can be awaited through a fresh AsyncAwaiter: co_await works on it directly.
template <class T = void>
class IAwaitable {
public:
    virtual ~IAwaitable() = default;
    virtual AsyncAwaiter<T> GetAwaiter() const = 0;

    AsyncAwaiter<T> operator co_await() const { return GetAwaiter(); }
};

}  // namespace Vantor::Common::Async::Awaiters
