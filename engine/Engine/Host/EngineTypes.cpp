#include "Engine/Core/EngineTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LegacyAnimation.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/TrailRenderer.h"
#include "Engine/Navigation/NavigationTypes.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SkeletonAnimation.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Text/TextSubMesh.h"
#include "Engine/UI/UIPlatformTypes.h"

namespace Engine {

void RegisterTypes() {
    TypeRegistry::RegisterName<Object>("Object", "Engine.Object");
    TypeRegistry::RegisterName<SceneObject>("SceneObject", "Engine.SceneObject");
    TypeRegistry::RegisterName<Component>("Component", "Engine.Component");
    TypeRegistry::RegisterName<Behaviour>("Behaviour", "Engine.Behaviour");
    // Every object has exactly one, so it is named but never created by name.
    TypeRegistry::RegisterName<Transform>("Transform", "Engine.Transform");
    ENGINE_REGISTER_COMPONENT(Engine::Camera);
    ENGINE_REGISTER_COMPONENT(Engine::VirtualCamera);
    ENGINE_REGISTER_COMPONENT(Engine::CameraRig);
    ENGINE_REGISTER_COMPONENT(Engine::ParticleSystemRenderer);
    TypeRegistry::RegisterName<Renderer>("Renderer", "Engine.Renderer");
    ENGINE_REGISTER_COMPONENT(Engine::MeshFilter);
    ENGINE_REGISTER_COMPONENT(Engine::MeshRenderer);
    ENGINE_REGISTER_COMPONENT(Engine::SpriteRenderer);
    ENGINE_REGISTER_COMPONENT(Engine::SkinnedMeshRenderer);
    ENGINE_REGISTER_COMPONENT(Engine::SkeletonAnimation);
    ENGINE_REGISTER_COMPONENT(Engine::LegacyAnimation);
    ENGINE_REGISTER_COMPONENT(Engine::Animator);
    ENGINE_REGISTER_COMPONENT(Engine::TextLabel);
    ENGINE_REGISTER_COMPONENT(Engine::TextSubMesh);
    ENGINE_REGISTER_COMPONENT(Engine::AudioSource);
    ENGINE_REGISTER_COMPONENT(Engine::AudioListener);
    ENGINE_REGISTER_COMPONENT(Engine::ParticleSystem);
    ENGINE_REGISTER_COMPONENT(Engine::TrailRenderer);
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterUIPlatformTypes();
}

}  // namespace Engine
