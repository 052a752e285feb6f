/*
 * Ends a content-system operation handle: Release does it at once together with any instance it
 * made, while Dispose acts only if asked to at construction.
 */
#include "AssetManager/ReleaseHandleScope.h"

#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Brannock::AssetManagement {

namespace RC = Engine::RemoteContent;

void ReleaseHandleScope::Release() {
    // Clearing the flag first keeps a later Dispose, including the destructor's, from releasing
    // the handle again.
    _isRelease = false;
    if (!_handle.IsValid()) return;
    if (Engine::SceneObject* instance = _handle.InstanceResult()) RC::ContentSystem::ReleaseInstance(instance);
    // Releasing the instance may already have ended the operation.
    if (_handle.IsValid()) RC::ContentSystem::Release(_handle);
}

void ReleaseHandleScope::Dispose() {
    if (_isRelease && _handle.IsValid()) RC::ContentSystem::Release(_handle);
    _isRelease = false;
}

}  // namespace Brannock::AssetManagement
