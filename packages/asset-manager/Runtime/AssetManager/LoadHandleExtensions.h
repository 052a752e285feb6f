/*
 * Wraps an operation handle in the Handler that waits for it and finds the provider error behind a
 * failure. Wrapping only stores the handle; waiting takes a call to WaitAsync.
 */
#pragma once

#include <optional>

#include "AssetManager/Handler.h"
#include "Engine/RemoteContent/AsyncOperationHandle.h"
#include "Engine/RemoteContent/RemoteProviderException.h"

namespace Brannock::AssetManagement {

class LoadHandleExtensions {
public:
    LoadHandleExtensions() = delete;

    static Handler<void> Handle(const Engine::RemoteContent::AsyncOperationHandle<>& handle) {
        return Handler<void>(handle);
    }
    // Chosen for handles with a result, so T is deduced and WaitAsync answers it.
    template <class T>
    static Handler<T> Handle(const Engine::RemoteContent::AsyncOperationHandle<T>& handle) {
        return Handler<T>(handle);
    }

    // The remote-provider error in the failure chain of a failed operation, or nothing.
    static std::optional<Engine::RemoteContent::RemoteProviderException> GetDownloadError(
        const Engine::RemoteContent::AsyncOperationHandle<>& handle);
};

}  // namespace Brannock::AssetManagement
