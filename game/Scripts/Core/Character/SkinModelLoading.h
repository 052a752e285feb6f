#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Services/LoadService.h"

namespace Geartide {

class SkinService;

// Loads a character model under a parent: preloads it in the load cache, puts a copy under the
// parent, destroys the model held in `current` and keeps the new one there, and gives every
// renderer of the new model the material (when one is set). Answers the new model, or nothing when
// the cache holds no copy of it.
Engine::Task<Engine::SceneObject*> LoadModel(LoadService& loads, const LoadService::AssetReference& reference,
                                             Engine::SceneObject& parent, Engine::Ref<Engine::SceneObject>& current,
                                             const std::shared_ptr<Engine::Material>& material);
// The same for the current skin's model; nothing when the skin has none.
Engine::Task<Engine::SceneObject*> LoadSkinModel(SkinService& skins, LoadService& loads, Engine::SceneObject& parent,
                                                 Engine::Ref<Engine::SceneObject>& current,
                                                 const std::shared_ptr<Engine::Material>& material);

// The animator controller at a built-in resource path; nothing for an empty path.
std::shared_ptr<Engine::AnimatorController> LoadAnimatorController(const std::string& path);
// The skin service's animator controller for the current skin; nothing without one.
std::shared_ptr<Engine::AnimatorController> SkinAnimatorController(const SkinService& skins);

}  // namespace Geartide
