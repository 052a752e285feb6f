#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/UI/Animations/IElementAnimation.h"

namespace Geartide {

// A grid cell's fade group and the transform to scale, as its template names them; a template
// naming neither takes the first fade group on its object or below, and that group's transform.
// Fields: _fadeGroup, _contentTransform.
class BasicElementAnimation : public Engine::Behaviour, public IElementAnimation {
    ENGINE_COMPONENT(BasicElementAnimation)

public:
    BasicElementAnimation() = default;
    BasicElementAnimation(const BasicElementAnimation& other) = default;
    ~BasicElementAnimation() override;

    Brannock::UI::FadeGroup* FadeGroup() const override;
    Engine::Transform* ContentTransform() const override { return _contentTransform.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Brannock::UI::FadeGroup> _fadeGroup;
    Engine::Ref<Engine::Transform> _contentTransform;
    bool _named = false;
};

}  // namespace Geartide
