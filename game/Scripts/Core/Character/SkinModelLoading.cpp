/*
 * Swaps a character's model for a newly instantiated one, in coroutines that suspend while the
 * load cache preloads the asset. LoadSkinModel looks up the current skin's reference and hands it
 * to LoadModel, which does the swap; the animator helpers turn a path into a controller resource.
 * The services, the parent and the `current` slot are held by reference across the suspension, so
 * they must outlive the task.
 */
#include "Scripts/Core/Character/SkinModelLoading.h"

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Resources.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Skins/SkinService.h"

namespace Geartide {

Engine::Task<Engine::SceneObject*> LoadModel(LoadService& loads, const LoadService::AssetReference& reference,
                                             Engine::SceneObject& parent, Engine::Ref<Engine::SceneObject>& current,
                                             const std::shared_ptr<Engine::Material>& material) {
    // A copy in the coroutine frame, because the referenced original may change while the preload
    // is suspended.
    const LoadService::AssetReference wanted = reference;
    std::vector<LoadService::AssetReference> references{wanted};
    co_await loads.Preload(std::move(references));
    Engine::SceneObject* model = loads.Instantiate(wanted);
    // The old model is destroyed only past this point, so a failed instantiation leaves `current`
    // and its model as they were.
    if (!model) co_return nullptr;
    SceneObjectExtension::SetupToParent(*model, parent);
    if (Engine::SceneObject* previous = current.Get()) Engine::Object::Destroy(previous);
    current = model;
    if (material)
        for (auto* renderer : model->GetComponentsInChildren<Engine::MeshRenderer>(true)) renderer->SetSharedMaterial(material);
    co_return model;
}

Engine::Task<Engine::SceneObject*> LoadSkinModel(SkinService& skins, LoadService& loads, Engine::SceneObject& parent,
                                                 Engine::Ref<Engine::SceneObject>& current,
                                                 const std::shared_ptr<Engine::Material>& material) {
    const auto* reference = skins.GetCurrentSkinReference();
    if (!reference) co_return nullptr;
    // The skin is settled before the load begins: changing skins during the preload doesn't alter
    // which model this call brings in.
    const LoadService::AssetReference wanted = *reference;
    co_return co_await LoadModel(loads, wanted, parent, current, material);
}

std::shared_ptr<Engine::AnimatorController> LoadAnimatorController(const std::string& path) {
    return path.empty() ? nullptr : Engine::Resources::Load<Engine::AnimatorController>(path);
}

std::shared_ptr<Engine::AnimatorController> SkinAnimatorController(const SkinService& skins) {
    return LoadAnimatorController(skins.GetAnimatorController());
}

}  // namespace Geartide
