#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide {

// Child animations run together or one after another. Children always get a delay of 0 from the
// set, so their own delays count from when the set starts them. Fields: _showParams and
// _hideParams ({ _delay, _sequential }), _animations (references, in run order).
class AnimationsSet : public BaseUIAnimation {
    ENGINE_COMPONENT(AnimationsSet)

public:
    struct Params {
        float _delay = 0;
        bool _sequential = false;

        float Delay() const { return _delay; }
        bool Sequential() const { return _sequential; }
        void SetSequential(bool sequential) { _sequential = sequential; }
    };

    AnimationsSet() = default;
    // A copy starts without listeners.
    AnimationsSet(const AnimationsSet& other);
    ~AnimationsSet() override;

    // After the set's delay, before any child starts.
    Engine::Event<> ShowStarted;
    Engine::Event<> HideStarted;

    Params& ShowParams() { return _showParams; }
    Params& HideParams() { return _hideParams; }

    void Add(BaseUIAnimation* animation);
    void AddRange(const std::vector<BaseUIAnimation*>& animations);
    void Remove(BaseUIAnimation* animation);
    void Clear() { _animations.clear(); }

    void Show() override;
    void Hide() override;
    Engine::Task<void> DoShow(float delay) override;
    Engine::Task<void> DoHide(float delay) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Task<void> Run(float delay, bool show);

    Params _showParams;
    Params _hideParams;
    std::vector<Engine::Ref<BaseUIAnimation>> _animations;
};

}  // namespace Geartide
