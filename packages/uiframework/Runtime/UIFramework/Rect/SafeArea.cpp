/*
 * Turns the safe area from pixels into anchor fractions of the screen and sets them on the panel.
 * Awake finds or adds the panel and applies once; later changes of the rect's dimensions apply
 * again.
 */
#include "UIFramework/Rect/SafeArea.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "EngineExtensions/Screen/ScreenUtility.h"

namespace Brannock::UI {

SafeArea::~SafeArea() = default;

void SafeArea::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "_conformX", _conformX);
    reader.Read(fields, "_conformY", _conformY);
    reader.Read(fields, "_ignoreTop", _ignoreTop);
    reader.Read(fields, "_ignoreBottom", _ignoreBottom);
}

void SafeArea::Awake() {
    Engine::SceneObject* object = GetSceneObject();
    auto* panel = object->GetComponent<Engine::RectTransform>();
    if (!panel) panel = object->AddComponent<Engine::RectTransform>();
    _panel = Engine::Ref<Engine::RectTransform>(panel);
    Apply();
}

void SafeArea::Apply() {
    Engine::RectTransform* panel = _panel.Get();
    // Until Awake has set the panel, a call does nothing.
    if (!panel) return;
    Engine::Rect safe = ScreenUtility::SafeArea();
    const Engine::Resolution screen = ScreenUtility::Resolution();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    // An axis that does not conform spans the whole screen, giving anchors 0 and 1.
    if (!_conformX) {
        safe.x = 0;
        safe.width = w;
    }
    if (!_conformY) {
        safe.y = 0;
        safe.height = h;
    }
    if (w <= 0 || h <= 0) return;
    // On a screen 2000 high with a safe area from 100 to 1900, the vertical anchors are 0.05 and
    // 0.95; ignoring the bottom makes the lower one 0.
    const glm::vec2 min(safe.x / w, _ignoreBottom ? 0.0f : safe.y / h);
    const glm::vec2 max((safe.x + safe.width) / w, _ignoreTop ? 1.0f : (safe.y + safe.height) / h);
    // A negative fraction leaves the previous anchors in place.
    if (min.x < 0 || min.y < 0 || max.x < 0 || max.y < 0) return;
    panel->SetAnchorMin(min);
    panel->SetAnchorMax(max);
}

}  // namespace Brannock::UI
