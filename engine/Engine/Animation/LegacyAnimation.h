#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

// One clip of a legacy clip-animation component: how long it is and how it is being played.
class AnimationState {
public:
    AnimationState() = default;
    AnimationState(std::string name, float length) : _name(std::move(name)), _length(length) {}

    const std::string& Name() const { return _name; }
    // Seconds at speed 1.
    float Length() const { return _length; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // 0 at the clip's first frame, 1 at its last.
    float NormalizedTime() const { return _normalizedTime; }
    void SetNormalizedTime(float time) { _normalizedTime = time; }

private:
    std::string _name;
    float _length = 0;
    float _speed = 1;
    float _normalizedTime = 0;
};

// The legacy clip-animation component: named clips and a default one, played without a state
// machine. Headless, it keeps each clip's speed and normalized time as the game sets them and
// counts plays; nothing is sampled.
class LegacyAnimation final : public Component {
    ENGINE_COMPONENT(LegacyAnimation)

public:
    LegacyAnimation() = default;
    LegacyAnimation(const LegacyAnimation& other) = default;
    ~LegacyAnimation() override;

    std::vector<AnimationState>& States() { return _states; }
    const std::vector<AnimationState>& States() const { return _states; }
    AnimationState* State(const std::string& name);
    void AddClip(const std::string& name, float length);

    // The default clip; the first clip when none is named.
    const std::string& DefaultClip() const;
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }

    // Plays the default clip from its start; false when there is no such clip.
    bool Play();
    // Plays a clip from its start; false when there is no such clip.
    bool Play(const std::string& name);
    // The clip last played, empty before the first play.
    const std::string& Playing() const { return _playing; }
    int PlayCount() const { return _playCount; }

    // Fields: clips ([{ name, length }]), clip (the default clip's name).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    std::vector<AnimationState> _states;
    std::string _defaultClip;
    std::string _playing;
    int _playCount = 0;
};

}  // namespace Engine
