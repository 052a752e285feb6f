#pragma once

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/RoutineBehaviour.h"

namespace Geartide::Utility {

// Once a second of game time, sets an integer parameter of its animator to a random index from
// _minIndex to _maxIndex, both included, so that idles vary.
class ClipRandomizer : public Engine::RoutineBehaviour {
    ENGINE_COMPONENT(ClipRandomizer)

public:
    ClipRandomizer() = default;
    ClipRandomizer(const ClipRandomizer& other)
        : RoutineBehaviour(other), _parameterName(other._parameterName), _minIndex(other._minIndex),
          _maxIndex(other._maxIndex), _animator(other._animator) {}

    Engine::Animator* GetAnimator() const { return _animator.Get(); }
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    // Fields: _parameterName, _minIndex, _maxIndex, _animator.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override;

private:
    Engine::Routine Randomize();

    std::string _parameterName;
    int _minIndex = 0;
    int _maxIndex = 0;
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Geartide::Utility
