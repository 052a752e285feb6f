#pragma once

#include <memory>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "IOperationResult.h"

namespace Vantor::Common::Async::Operations {

// Something that initialises asynchronously and answers with a result instead of throwing.
template <class T = void>
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual Engine::Task<std::shared_ptr<const IOperationResult<T>>> InitializeAsync(Engine::CancellationToken token) = 0;
};

}  // namespace Vantor::Common::Async::Operations
