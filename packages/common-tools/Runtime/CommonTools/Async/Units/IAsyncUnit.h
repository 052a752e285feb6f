#pragma once

#include <memory>

#include "../Operations/IOperationResult.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"

namespace Vantor::Common::Async::Units {

// A unit of start-up work that initialises asynchronously and answers with a result.
template <class T = void>
class IAsyncUnit {
public:
    virtual ~IAsyncUnit() = default;
    virtual Engine::Task<std::shared_ptr<const Operations::IOperationResult<T>>> InitializeAsync(
        Engine::CancellationToken token) = 0;
};

}  // namespace Vantor::Common::Async::Units
