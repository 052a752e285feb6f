#pragma once

#include "Engine/RemoteContent/AsyncOperationHandle.h"

namespace Brannock::AssetManagement {

// Releases an operation handle at most once: at once through Release (after a failure, also the
// scene instance it made), or when disposed (or destroyed) if asked to.
class ReleaseHandleScope {
public:
    ReleaseHandleScope(Engine::RemoteContent::AsyncOperationHandle<> handle, bool isRelease)
        : _handle(std::move(handle)), _isRelease(isRelease) {}
    ReleaseHandleScope(const ReleaseHandleScope&) = delete;
    ReleaseHandleScope& operator=(const ReleaseHandleScope&) = delete;
    ~ReleaseHandleScope() { Dispose(); }

    void Release();
    void Dispose();

private:
    Engine::RemoteContent::AsyncOperationHandle<> _handle;
    bool _isRelease;
};

}  // namespace Brannock::AssetManagement
