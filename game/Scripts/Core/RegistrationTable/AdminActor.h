#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Systems/UpdateSystem/IUpdate.h"
#include "World/SceneActor.h"


namespace Geartide {

class AgentSkinConfig;
class LoadService;
class SkinsViewConfig;

// The receptionist seated at a desk: once activated he fills the registration at his work speed on
// world time and reports its end. He never walks. Pooled under "AdminActor" and never released.
class AdminActor : public Brannock::SceneActor, public IUpdate {
    ENGINE_COMPONENT(AdminActor)

public:
    static constexpr float DefaultWorkSpeed = 0.5f;
    static constexpr const char* AdminWork = "AdminWork";

    AdminActor() = default;
    // A copy is idle with the template's material and no look.
    AdminActor(const AdminActor& other) : IActor(other), SceneActor(other), _skinMaterial(other._skinMaterial) {}

    Engine::Event<float> ProgressChanged;
    Engine::Event<> WorkFinished;

    float Progress() const { return _progress; }
    // A change within the engine's float tolerance is no change.
    void SetProgress(float value);
    bool IsActive() const { return _isActive; }
    bool Locked() const { return _locked; }
    float WorkSpeed() const { return _workSpeed; }
    Engine::SceneObject* SkinView() const { return _skinView.Get(); }
    Engine::Animator* SkinAnimator() const { return _animator.Get(); }

    // Starts filling from where the progress is.
    void Activate() { _isActive = true; }
    // Locking also drops the progress to 0.
    void Lock(bool value);
    // Loads the look of the config's view and seats it under him; the previous look goes.
    Engine::Task<void> SetSkin(const AgentSkinConfig& config);

    // Takes his tuning only; nothing else of the world is his.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void ManualUpdate(float deltaTime) override;

    // Fields: skinMaterial.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void OnAwake() override;

private:
    Engine::Task<void> LoadViewsConfig();

    std::shared_ptr<Engine::Material> _skinMaterial;
    LoadService* _loadService = nullptr;
    std::shared_ptr<SkinsViewConfig> _skinsViewConfig;
    Engine::Ref<Engine::SceneObject> _skinView;
    Engine::Ref<Engine::Animator> _animator;
    bool _isActive = false;
    float _progress = 0;
    float _workSpeed = DefaultWorkSpeed;
    bool _locked = false;
};

}  // namespace Geartide
