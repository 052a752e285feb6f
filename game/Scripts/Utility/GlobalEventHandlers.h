#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace Engine {
class Host;
}

namespace Brannock::UI {
class RawInputData;
}

namespace Geartide::Utility {

// Every touch on the user interface gets its feedback here, before the input reaches the controls:
// the interaction sound for a standard button without a sound of its own, the tap effect where the
// finger landed on the page, popup and message-box layers, and the empty-tap sound for a touch on
// any other control there.
class GlobalEventHandlers {
public:
    GlobalEventHandlers() = delete;

    // On by default; while off, touches get no feedback.
    static bool IsEnabled();
    static void SetIsEnabled(bool enabled);

    // Registers Initialize as a hook after the host's first scene.
    static void Install(Engine::Host& host);
    // Listens to the input loop's pointer-down events before they are processed. Once per host.
    static void Initialize();

    static void OnBeforeProcessingDown(const Brannock::UI::RawInputData& input);
    // The tap effect at a world position, on an engine layer, released when it has played.
    static void PlayTapFx(int32_t layer, glm::vec3 position);

    // The z of the tap effect: in front of every window.
    static constexpr float TapFxDepth = -49;
};

}  // namespace Geartide::Utility
