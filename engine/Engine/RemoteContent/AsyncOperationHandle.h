#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "Engine/RemoteContent/AsyncOperation.h"

namespace Engine::RemoteContent {

template <class T = void>
class AsyncOperationHandle;

// A handle to an operation of the content system: a plain value, copies name the same operation.
// Reading an invalid handle (released, or never set) throws std::logic_error.
template <>
class AsyncOperationHandle<void> {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::Operation> op) : _op(std::move(op)) {}

    bool IsValid() const { return _op && _op->IsValid(); }
    bool IsDone() const { return Require().IsDone(); }
    AsyncOperationStatus Status() const { return Require().Status(); }
    float PercentComplete() const { return Require().PercentComplete(); }
    DownloadStatus GetDownloadStatus() const { return Require().GetDownloadStatus(); }
    // The failure of a failed operation; null otherwise.
    std::exception_ptr OperationException() const { return Require().Error(); }
    // The object an instantiation made, else null.
    SceneObject* InstanceResult() const { return Require().InstanceResult(); }
    // The asset a load made, of whatever type; null for other operations.
    std::shared_ptr<const void> AssetResult() const { return Require().AssetResult(); }
    bool IsAssetDestroyed() const { return Require().IsAssetDestroyed(); }
    std::type_index ResultType() const { return Require().ResultType(); }
    std::string DebugName() const { return Require().DebugName(); }
    // Completes once the operation is done (successfully either way); cancelled if it is released
    // before that.
    Engine::Task<void> Task() const { return Require().Completion(); }

    // The same operation with its typed result; throws std::logic_error when its result is of
    // another type.
    template <class T>
    AsyncOperationHandle<T> Convert() const;

    const std::shared_ptr<detail::Operation>& Operation() const { return _op; }
    bool operator==(const AsyncOperationHandle& other) const { return _op == other._op; }

protected:
    detail::Operation& Require() const {
        if (!IsValid()) throw std::logic_error("Attempting to use an invalid operation handle.");
        return *_op;
    }

    std::shared_ptr<detail::Operation> _op;
};

// A handle whose operation answers a T.
template <class T>
class AsyncOperationHandle : public AsyncOperationHandle<void> {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::TypedOperation<T>> op)
        : AsyncOperationHandle<void>(std::move(op)) {}

    // The result once the operation succeeded; T's default before that and after a failure.
    const T& Result() const { return static_cast<const detail::TypedOperation<T>&>(Require()).Result(); }
};

template <class T>
AsyncOperationHandle<T> AsyncOperationHandle<void>::Convert() const {
    auto& op = Require();
    if (op.ResultType() != std::type_index(typeid(T)))
        throw std::logic_error("The operation '" + op.DebugName() +
                               "' cannot be read as a handle of another result type.");
    return AsyncOperationHandle<T>(std::static_pointer_cast<detail::TypedOperation<T>>(_op));
}

}  // namespace Engine::RemoteContent
