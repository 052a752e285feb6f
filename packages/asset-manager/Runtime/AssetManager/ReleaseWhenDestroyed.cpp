/*
 * Hands the owning scene object back to the content system when it is destroyed.
 */
#include "AssetManager/ReleaseWhenDestroyed.h"

#include "Engine/RemoteContent/ContentSystem.h"

namespace Brannock::AssetManagement {

void ReleaseWhenDestroyed::OnDestroy() { Engine::RemoteContent::ContentSystem::ReleaseInstance(GetSceneObject()); }

}  // namespace Brannock::AssetManagement
