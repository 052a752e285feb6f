/*
 * Records where a slider handle was grabbed and resizes it along the slider's axis. Awake captures
 * the original sizes that UpdateSize later reuses for the other axis, and BaseSlider subtracts the
 * grab offset while the pointer is held.
 */
#include "UIFramework/Control/Slider/Handle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {

Handle::~Handle() = default;

void Handle::Awake() {
    Element::Awake();
    _targetCamera = CameraManager::GetCamera(GetSceneObject()->Layer(), false);
    _image = GetSceneObject()->GetComponent<Image>();
    if (_image) _originDimensions = _image->Size();
    _originSize = SizeDelta();
}

void Handle::OnDown(const InputPoint& input) {
    // Tries again in case Awake found no camera; if there is still none, the previous offset
    // stays.
    if (!_targetCamera) _targetCamera = CameraManager::GetCamera(GetSceneObject()->Layer(), false);
    if (!_targetCamera) return;
    const glm::vec3 world = _targetCamera->ScreenToWorldPoint(glm::vec3(input.Position(), 0));
    const glm::vec3 position = GetTransform()->Position();
    // Pointer at (105, 52) and handle at (100, 50) give (5, 2).
    _touchOffset = glm::vec2(world.x - position.x, world.y - position.y);
}

void Handle::UpdateSize(float size, BaseSlider::Direction orientation) {
    if (!_image) return;
    // With a minimum of 20, a requested 12 becomes 20 and 35 stays 35.
    const float length = std::max(size, _minDimensions);
    if (orientation == BaseSlider::Direction::Vertical) {
        _image->SetSize({_originDimensions.x, length});
        SetSizeDelta({_originSize.x, length});
    } else {
        _image->SetSize({length, _originDimensions.y});
        SetSizeDelta({length, _originSize.y});
    }
}

void Handle::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.Read(fields, "_minDimensions", _minDimensions);
}

}  // namespace Brannock::UI
