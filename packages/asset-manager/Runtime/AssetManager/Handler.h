#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "AssetManager/IProgress.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/RemoteContent/AsyncOperationHandle.h"
#include "Engine/Time/DateTime.h"

namespace Brannock::AssetManagement {

namespace detail {

struct HandlerOptions {
    IProgress<float>* progress = nullptr;  // must outlive the wait
    Engine::CancellationToken cancellationToken;
    std::optional<Engine::TimeSpan> timeout;
    bool releaseHandle = false;
    bool checkInternetReachability = false;
    bool isDownloaded = false;  // typed handlers only
};

// The shared wait: cancellation, validity, the per-frame checks and progress, the error mapping,
// and on failure the release of the handle and one frame before the error reaches the caller.
// onSucceeded runs once the operation succeeded, before a release on success.
Engine::Task<void> WaitHandle(Engine::RemoteContent::AsyncOperationHandle<> handle, HandlerOptions options, bool typed,
                              std::function<void()> onSucceeded);

}  // namespace detail

template <class T = void>
class Handler;

// The wait settings both handler forms share; each setter answers the handler for chaining.
template <class Derived>
class HandlerSettings {
public:
    Derived& SetProgress(IProgress<float>* progress) {
        _options.progress = progress;
        return Self();
    }
    Derived& SetCancellationToken(Engine::CancellationToken token) {
        _options.cancellationToken = std::move(token);
        return Self();
    }
    Derived& SetTimeOut(Engine::TimeSpan timeout) {
        _options.timeout = timeout;
        return Self();
    }
    Derived& SetReleaseHandle(bool releaseHandle) {
        _options.releaseHandle = releaseHandle;
        return Self();
    }
    Derived& SetCheckInternetReachability(bool check) {
        _options.checkInternetReachability = check;
        return Self();
    }

protected:
    Derived& Self() { return static_cast<Derived&>(*this); }
    detail::HandlerOptions _options;
};

// Awaits one operation of the content system with the rules every caller shares (see WaitHandle).
// Set what the wait needs, then WaitAsync once.
template <>
class Handler<void> : public HandlerSettings<Handler<void>> {
public:
    explicit Handler(Engine::RemoteContent::AsyncOperationHandle<> handle) : _handle(std::move(handle)) {}

    Handler& SetOnComplete(std::function<void()> onComplete) {
        _onComplete = std::move(onComplete);
        return *this;
    }

    // The handler's settings are copied into the wait, so a temporary handler may be awaited.
    Engine::Task<void> WaitAsync() const { return Run(_handle, _options, _onComplete); }

private:
    static Engine::Task<void> Run(Engine::RemoteContent::AsyncOperationHandle<> handle, detail::HandlerOptions options,
                                  std::function<void()> onComplete) {
        IProgress<float>* progress = options.progress;
        // Named: a capturing lambda temporary in an await expression is destroyed twice.
        std::function<void()> succeeded = [&] {
            if (onComplete) onComplete();
            if (progress) progress->Report(1.0f);
        };
        co_await detail::WaitHandle(handle, options, false, succeeded);
    }

    Engine::RemoteContent::AsyncOperationHandle<> _handle;
    std::function<void()> _onComplete;
};

// The same for an operation with a result; WaitAsync answers the result.
template <class T>
class Handler : public HandlerSettings<Handler<T>> {
public:
    explicit Handler(Engine::RemoteContent::AsyncOperationHandle<T> handle) : _handle(std::move(handle)) {}

    // Content already in the local cache: no reachability or stall checks.
    Handler& SetIsDownloaded(bool isDownloaded) {
        this->_options.isDownloaded = isDownloaded;
        return *this;
    }
    Handler& SetOnComplete(std::function<void(const T&)> onComplete) {
        _onComplete = std::move(onComplete);
        return *this;
    }

    Engine::Task<T> WaitAsync() const { return Run(_handle, this->_options, _onComplete); }

private:
    static Engine::Task<T> Run(Engine::RemoteContent::AsyncOperationHandle<T> handle, detail::HandlerOptions options,
                               std::function<void(const T&)> onComplete) {
        std::optional<T> result;
        IProgress<float>* progress = options.progress;
        std::function<void()> succeeded = [&] {
            result.emplace(handle.Result());
            if (progress) progress->Report(1.0f);
            if (onComplete) onComplete(*result);
        };
        co_await detail::WaitHandle(handle, options, true, succeeded);
        co_return std::move(*result);
    }

    Engine::RemoteContent::AsyncOperationHandle<T> _handle;
    std::function<void(const T&)> _onComplete;
};

}  // namespace Brannock::AssetManagement
