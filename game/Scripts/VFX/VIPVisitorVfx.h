#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Material;
class TemplateReader;
class Transform;
}  // namespace Engine

namespace Geartide::Vfx {

// The look of a VIP visitor: an outline pass on every skinned mesh of its model, an aura at its
// feet and a glow on its chest that moves with it. Held by the visitor, which dresses each model it
// is given.
class VIPVisitorVfx {
public:
    static constexpr const char* DefaultBonePath = "DeformationSystem/Root_M/Spine1_M";
    static constexpr const char* AuraEffect = "VIP_Vfx";
    static constexpr const char* ChestEffect = "VIP_Chest_Vfx";

    // The model's root: with setOutline every skinned mesh under it draws the outline material in
    // one more slot; then the aura goes onto the root and the chest glow onto the bone (the root when
    // the model has no such bone), its particles moving with the root.
    void Init(Engine::Transform& parent, bool setOutline);

    const std::string& TargetBonePath() const { return _targetBonePathVfx; }
    const std::shared_ptr<Engine::Material>& OutlineMaterial() const { return _outlineMaterial; }
    void SetOutlineMaterial(std::shared_ptr<Engine::Material> material) { _outlineMaterial = std::move(material); }

    // Fields: _targetBonePathVfx (the bone's path below the model root), _outlineMaterial (a built-in
    // material path).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader);

private:
    std::string _targetBonePathVfx = DefaultBonePath;
    std::shared_ptr<Engine::Material> _outlineMaterial;
};

}  // namespace Geartide::Vfx
