/*
 * Dresses a visitor's model by adding a material slot to its skinned meshes and attaching two
 * pooled effects. Init works on the model it is handed and keeps no record of it, so the caller
 * decides when a model needs dressing.
 */
#include "Scripts/VFX/VIPVisitorVfx.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Rendering/MaterialField.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"

namespace Geartide::Vfx {

namespace {
// Under the parent with its local frame reset, auto-released once its particles stop.
PoolableFx* PlayOn(const char* name, Engine::Transform& parent) {
    PoolableFx* fx = FxManager::Get(name, &parent, glm::vec3(0), true);
    if (!fx) return nullptr;
    Engine::Transform& t = *fx->Transform();
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    t.SetLocalScale(glm::vec3(1));
    fx->Play();
    return fx;
}
}  // namespace

void VIPVisitorVfx::Init(Engine::Transform& parent, bool setOutline) {
    if (setOutline) {
        for (Engine::SkinnedMeshRenderer* renderer :
             parent.GetSceneObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
            // The changed list has to be handed back to the renderer. A mesh with two materials
            // ends up with three, the outline last; a second call on the same model would append
            // another.
            auto materials = renderer->SharedMaterials();
            materials.push_back(_outlineMaterial);
            renderer->SetSharedMaterials(std::move(materials));
        }
    }
    Engine::Transform* bone = parent.Find(_targetBonePathVfx);
    PlayOn(AuraEffect, parent);
    PoolableFx* chest = PlayOn(ChestEffect, bone ? *bone : parent);
    // Only the chest effect's first particle system gets the root as its simulation space; the
    // test covers both a missing effect and one without systems.
    if (chest && !chest->ParticleSystems().empty()) chest->ParticleSystems().front()->SetCustomSimulationSpace(&parent);
}

void VIPVisitorVfx::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    reader.Read(fields, "_targetBonePathVfx", _targetBonePathVfx);
    Engine::ReadMaterialField(fields, "_outlineMaterial", reader, _outlineMaterial);
}

}  // namespace Geartide::Vfx
