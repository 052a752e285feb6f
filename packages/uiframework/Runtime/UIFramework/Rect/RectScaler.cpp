/*
 * Computes the root rect's size, position and scale from the layer's fit camera, the design size
 * and the safe area. Awake fits at once if the camera exists and otherwise waits for one to be
 * added; after that each resolution change fits again. Fit works out the numbers first and touches
 * the rect only when they are all usable.
 */
#include "UIFramework/Rect/RectScaler.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "EngineExtensions/Screen/ScreenUtility.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Configs/RectSettings.h"

namespace Brannock::UI {

RectScaler::~RectScaler() = default;

void RectScaler::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    if (auto it = fields.find("_targetResolution"); it != fields.end()) it->get_to(_targetResolution);
    reader.Read(fields, "_matchWidthOrHeight", _matchWidthOrHeight);
    reader.Read(fields, "_includeSafeArea", _includeSafeArea);
}

Engine::FitCamera* RectScaler::FitCameraOfLayer() {
    // Looked up until found and then kept; the lookup repeats as long as the ref is empty.
    if (!_fitCamera) _fitCamera = Engine::Ref<Engine::FitCamera>(CameraManager::GetFitCamera(*GetSceneObject(), true));
    return _fitCamera.Get();
}

void RectScaler::Awake() {
    Element::Awake();
    // Has to precede the first fit, which works from this size.
    _targetResolution = RectSettings::TargetEnvironmentSize();
    if (FitCameraOfLayer()) {
        Fit();
    } else {
        _cameraAdded = CameraManager::CameraAdded().Subscribe([this](Engine::Camera*) {
            // Ends the wait with the first camera added, so later ones cause no refit through this
            // handler.
            _cameraAdded = Engine::ScopedSubscription();
            Fit();
        });
    }
    _resolutionChanged = ScreenUtility::ResolutionChanged.Subscribe([this](Engine::Resolution) { Fit(); });
}

void RectScaler::OnDestroy() {
    // Both handlers capture this, so they must be gone before the element is.
    _cameraAdded = Engine::ScopedSubscription();
    _resolutionChanged = Engine::ScopedSubscription();
    Element::OnDestroy();
}

void RectScaler::Fit() {
    Engine::FitCamera* camera = FitCameraOfLayer();
    if (!camera) return;
    const glm::vec2 r = glm::vec2(camera->TargetResolution());
    glm::vec2 t = _targetResolution;
    bool usable = r.x > 0 && r.y > 0;
    if (_includeSafeArea) {
        const Engine::Resolution screen = ScreenUtility::Resolution();
        const Engine::Rect safe = ScreenUtility::SafeArea();
        usable = usable && safe.width > 0 && safe.height > 0;
        if (usable) {
            // Grows the design by screen over safe size: a design height of 1920 on a screen 2400
            // high with 2250 of it safe becomes 2048.
            t.x *= static_cast<float>(screen.width) / safe.width;
            t.y *= static_cast<float>(screen.height) / safe.height;
        }
    }
    usable = usable && t.x > 0 && t.y > 0;
    const float m = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    const glm::vec2 w = camera->WorldSize();
    float width = 0, height = 0, s = 0;
    if (usable) {
        // Blends the two ways of matching the view's aspect. For a 1080 by 1920 design in a 1080
        // by 2400 view, m = 0 keeps the width and gives 1080 by 2400, while m = 1 keeps the height
        // and gives 864 by 1920.
        width = t.x + (t.y * r.x / r.y - t.x) * m;
        height = t.x * r.y / r.x + (t.y - t.x * r.y / r.x) * m;
        // World units per design unit, blended with the same weight as the size.
        s = w.x / t.x + (w.y / t.y - w.x / t.x) * m;
        usable = std::isfinite(width) && std::isfinite(height) && std::isfinite(s) && s != 0;
    }
    // A zero screen, safe area or view would collapse the UI or divide by zero: keep what is there.
    if (!usable) {
        if (!_reportedBadLayout) {
            _reportedBadLayout = true;
            Engine::Debug::LogError("[RectScaler] Can't fit " + GetSceneObject()->Name() +
                                    ": the camera, the screen or its safe area has no size; the last layout stays");
        }
        return;
    }
    Engine::RectTransform* rect = RectNode();
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    const glm::vec3 at = camera->Position();
    rect->SetAnchoredPosition({at.x, at.y});
    GetTransform()->SetLocalScale({s, s, s});
}

}  // namespace Brannock::UI
