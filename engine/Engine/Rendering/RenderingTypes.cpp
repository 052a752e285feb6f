/*
 * Registers the camera, mesh, sprite, particle and skeleton components in one call, which has to
 * run before anything looks these types up in the registry.
 */
#include "Engine/Rendering/RenderingTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SkeletonAnimation.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void RegisterRenderingTypes() {
    ENGINE_REGISTER_COMPONENT(Engine::Camera);
    ENGINE_REGISTER_COMPONENT(Engine::VirtualCamera);
    ENGINE_REGISTER_COMPONENT(Engine::CameraRig);
    ENGINE_REGISTER_COMPONENT(Engine::ParticleSystemRenderer);
    // Renderer's constructors are protected, so it can't be created on its own; it is registered
    // by name, under a short and a qualified form, instead of through the component macro.
    TypeRegistry::RegisterName<Renderer>("Renderer", "Engine.Renderer");
    ENGINE_REGISTER_COMPONENT(Engine::MeshFilter);
    ENGINE_REGISTER_COMPONENT(Engine::MeshRenderer);
    ENGINE_REGISTER_COMPONENT(Engine::SpriteRenderer);
    ENGINE_REGISTER_COMPONENT(Engine::SkinnedMeshRenderer);
    ENGINE_REGISTER_COMPONENT(Engine::SkeletonAnimation);
}

}  // namespace Engine
