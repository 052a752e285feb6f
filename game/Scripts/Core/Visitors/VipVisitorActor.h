#pragma once

#include <cstdint>
#include <memory>

#include "Scripts/Core/Visitors/VisitorActor.h"
#include "Scripts/VFX/VIPVisitorVfx.h"

namespace Geartide::Core::Systems::CameraSystem {
class CameraWorkActor;
}

namespace Geartide::Core::Visitors {

// The VIP visitor: once served, it drops a pile of bucks at a fixed interval while it walks back
// to its car, under a camera shot that follows it. Its config entry holds "Cooldown" (seconds
// between drops) and "Bucks" (per drop, rounded half to even).
// Fields: those of a visitor, _vfx (the VIP look: _targetBonePathVfx, _outlineMaterial).
class VipVisitorActor final : public VisitorActor {
    ENGINE_COMPONENT(VipVisitorActor)

public:
    static constexpr const char* CooldownKey = "Cooldown";
    static constexpr const char* AmountKey = "Bucks";
    // A preview in a popup stands on this layer and takes no VIP look.
    static constexpr int PreviewLayer = 11;

    VipVisitorActor() = default;
    VipVisitorActor(const VipVisitorActor& other);
    ~VipVisitorActor() override;

    std::string OfferKey() const override { return "VIPClient"; }
    float Cooldown() const { return _cooldown; }
    int32_t BucksAmount() const { return _bucksAmount; }

    // The drop amount a "Bucks" parameter gives.
    static int32_t RoundBucks(float value);

    void OnUpdate(float deltaTime) override;
    void OnSetState() override;
    void OnClientLeft() override;

    using VisitorActor::SetSkin;
    // Dresses the model in the VIP look, unless it is a popup's preview.
    Engine::Task<void> SetSkin(AssetReference reference, bool isMale) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void OnSetData() override;

private:
    void DisposeShot();

    Vfx::VIPVisitorVfx _vfx;
    float _currentTime = 0;
    float _cooldown = 0;
    int32_t _bucksAmount = 0;
    std::shared_ptr<Systems::CameraSystem::CameraWorkActor> _cameraWorkActor;
};

}  // namespace Geartide::Core::Visitors
