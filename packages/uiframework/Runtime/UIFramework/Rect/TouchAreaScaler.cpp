#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include "UIFramework/Rect/TouchAreaScaler.h"

#include "Engine/Core/Debug.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "EngineExtensions/Screen/ScreenUtility.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Configs/SettingsConfig.h"

namespace Brannock::UI {

TouchAreaScaler::~TouchAreaScaler() = default;

void TouchAreaScaler::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "Axes", _axes);
}

void TouchAreaScaler::Update() {
    const Engine::Resolution screen = ScreenUtility::Resolution();
    if (screen.width == _screenWidth && screen.height == _screenHeight) return;
    // Stored before the update, so a missing camera is logged from here once per size change and
    // not every frame.
    _screenWidth = screen.width;
    _screenHeight = screen.height;
    UpdateArea();
}

void TouchAreaScaler::UpdateArea() {
    if (!_fitCamera) _fitCamera = Engine::Ref<Engine::FitCamera>(CameraManager::GetFitCamera(*GetSceneObject(), false));
    Engine::FitCamera* camera = _fitCamera.Get();
    if (!camera) {
        Engine::Debug::LogError("UI Camera is missing", this);
        return;
    }
    if (!_collider) {
        // The collider it drives comes with it.
        auto* box = GetSceneObject()->GetComponent<Engine::BoxCollider2D>();
        if (!box) box = GetSceneObject()->AddComponent<Engine::BoxCollider2D>();
        _collider = Engine::Ref<Engine::BoxCollider2D>(box);
    }
    Engine::BoxCollider2D* collider = _collider.Get();
    if (!collider) return;
    const Engine::Bounds bounds = camera->ViewBounds();
    // Extents are half sizes: 5 means a view 10 wide.
    float width = bounds.extents.x * 2;
    float height = bounds.extents.y * 2;
    const glm::vec2 limit = SettingsConfig::MaxScreenSize();
    // A limit of zero or less leaves its axis unlimited.
    if (limit.x > 0 && width > limit.x) width = limit.x;
    if (limit.y > 0 && height > limit.y) height = limit.y;
    // Starts from the present size, so an axis that is not selected keeps its value. A mask
    // changed by SetAxes takes effect at the next update.
    glm::vec2 size = collider->Size();
    if (HasAxis(_axes, Axes::Horizontal)) size.x = width;
    if (HasAxis(_axes, Axes::Vertical)) size.y = height;
    collider->SetSize(size);
}

}  // namespace Brannock::UI
