#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide {

// One animation for showing and another for hiding, each played from its own start. Show and Hide
// leave the object as it is. Fields: _appearAnimation, _disappearAnimation.
class BranchingAnimationsSet : public BaseUIAnimation {
    ENGINE_COMPONENT(BranchingAnimationsSet)

public:
    BranchingAnimationsSet() = default;
    BranchingAnimationsSet(const BranchingAnimationsSet& other) = default;
    ~BranchingAnimationsSet() override;

    void Show() override {}
    void Hide() override {}
    Engine::Task<void> DoShow(float delay) override;
    Engine::Task<void> DoHide(float delay) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<BaseUIAnimation> _appearAnimation;
    Engine::Ref<BaseUIAnimation> _disappearAnimation;
};

}  // namespace Geartide
