#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// A skeleton of the skeletal 2D animation runtime, tinted by one colour, playing named animations
// on numbered tracks. Headless, it keeps what the runtime's operations write: the colour, the
// enabled switch and the animation set on each track.
class SkeletonAnimation final : public Component {
    ENGINE_COMPONENT(SkeletonAnimation)

public:
    // What plays on one track.
    struct TrackEntry {
        std::string Animation;
        bool Loop = false;

        bool operator==(const TrackEntry&) const = default;
    };

    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other) = default;
    ~SkeletonAnimation() override;

    const Engine::Color& Color() const { return _color; }
    // The runtime's set-colour: every channel at once.
    void SetColor(const Engine::Color& color) { _color = color; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // Replaces what plays on the track (0 or above).
    void SetAnimation(int track, std::string animation, bool loop);
    // Null when nothing was set on the track.
    const TrackEntry* GetCurrent(int track) const;
    // Back to the skeleton's authored state: every track emptied, then the starting animation, when
    // there is one, on track 0. Without overwrite a skeleton already initialised is left as it is.
    void Initialize(bool overwrite);
    bool IsValid() const { return _initialized; }

    // Fields: color, enabled, animationName (the starting animation), loop.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    Engine::Color _color = Engine::Color::White();
    bool _enabled = true;
    std::string _startingAnimation;
    bool _startingLoop = false;
    bool _initialized = false;
    std::vector<std::optional<TrackEntry>> _tracks;
};

}  // namespace Engine
