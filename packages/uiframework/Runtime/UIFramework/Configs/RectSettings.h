#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/ConfigAsset.h"

namespace Brannock::UI {

// The rect settings asset, "Config/RectSettings": { "_targetEnvironmentSize": [1080, 1920] },
// the design resolution of the UI in rect units.
class RectSettings final : public Engine::ConfigAsset {
public:
    // Loaded on first use in a run; a missing asset gives a blank one (1080 × 1920) with the error
    // "Created new RectSettings".
    static RectSettings& Instance();
    static glm::vec2 TargetEnvironmentSize() { return Instance()._targetEnvironmentSize; }

    void FromJson(const nlohmann::json& json);

private:
    glm::vec2 _targetEnvironmentSize{1080, 1920};
};

}  // namespace Brannock::UI
