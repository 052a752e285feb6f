#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "Engine/Async/Task.h"
#include "Engine/RemoteContent/DownloadStatus.h"

namespace Engine {
class SceneObject;
}

namespace Engine::RemoteContent {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

namespace detail {

class SystemState;

// One operation of the content system, shared by its handles. Reference counted: it starts with
// one reference (the handle it was created for); the last Release destroys it, which ends its
// work and makes every handle to it invalid. Main thread only.
class Operation : public std::enable_shared_from_this<Operation> {
public:
    explicit Operation(std::type_index resultType) : _resultType(resultType) {}
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
    virtual ~Operation() = default;

    bool IsValid() const { return !_destroyed; }
    bool IsDone() const { return _status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return _status; }
    std::exception_ptr Error() const { return _error; }
    std::type_index ResultType() const { return _resultType; }
    int ReferenceCount() const { return _refCount; }

    virtual DownloadStatus GetDownloadStatus() const { return {0, 0, IsDone()}; }
    virtual float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    // The scene object an instantiation made; null for every other kind and before it is made.
    virtual SceneObject* InstanceResult() const { return nullptr; }
    // The loaded asset of a load, whatever its type; null for other kinds and before it loaded.
    virtual std::shared_ptr<const void> AssetResult() const { return nullptr; }
    // Whether that asset has been destroyed (config assets are when they are unloaded).
    virtual bool IsAssetDestroyed() const { return false; }
    virtual std::string DebugName() const = 0;

    void Acquire() { ++_refCount; }
    // The last release destroys the operation.
    void Release();

    // Completes with the operation (successfully either way), or as cancelled when it is
    // destroyed before it is done.
    Engine::Task<void> Completion() const { return _completion.Task(); }

    // Run by the system once per frame, from the frame after the operation started, until it is
    // done or destroyed; an error thrown by the step fails the operation.
    void Step();
    std::int64_t StartFrame() const { return _startFrame; }
    void SetStartFrame(std::int64_t frame) { _startFrame = frame; }

protected:
    virtual void Update() {}
    void Succeed();
    void Fail(std::exception_ptr error);
    // Ends the operation's work when its last reference goes; it may still be pending.
    virtual void OnDestroy() {}

private:
    std::type_index _resultType;
    AsyncOperationStatus _status = AsyncOperationStatus::None;
    std::exception_ptr _error;
    int _refCount = 1;
    bool _destroyed = false;
    std::int64_t _startFrame = 0;
    TaskCompletionSource<void> _completion;
};

// An operation with a result of type T (default until it succeeds).
template <class T>
class TypedOperation : public Operation {
public:
    TypedOperation() : Operation(std::type_index(typeid(T))) {}

    const T& Result() const {
        static const T empty{};
        return _result ? *_result : empty;
    }

protected:
    void Succeed(T value) {
        _result.emplace(std::move(value));
        Operation::Succeed();
    }
    using Operation::Fail;

private:
    std::optional<T> _result;
};

}  // namespace detail
}  // namespace Engine::RemoteContent
