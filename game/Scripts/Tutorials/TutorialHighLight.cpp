/*
 * Moves objects between their own layer and the tutorial layer, and sets which layers the UI
 * cameras take touches from. The calls share one HighlightState: Highlight writes an entry into
 * it, and Unhighlight uses that entry to restore the layer, then drops it. The camera functions
 * change masks apart from this, so lifting an object does not by itself keep touches from the
 * rest. SetTutorialButtonClick ties a lift to a single click.
 */
#include "Scripts/Tutorials/TutorialHighLight.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/Component.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide::Tutorials {

namespace {

// A layer's position here is the index CameraOf takes, and the accessors below spell it out (0 for
// UI, 5 for MessageBox), so a change of order must be made in both places.
constexpr std::array<int, 6> CameraLayers{LayerHelper::UI,    LayerHelper::Core,  LayerHelper::CoreUI,
                                          LayerHelper::Page,  LayerHelper::Popup, LayerHelper::MessageBox};

struct HighlightState {
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>> highlighted;
    std::array<Engine::Ref<Engine::FitCamera>, CameraLayers.size()> cameras;
    bool isTutorialCameraEnabled = false;
};
Engine::HostLocal<HighlightState> s_state;

// Found on first use and again once the kept one is gone.
Engine::FitCamera* CameraOf(std::size_t index) {
    auto& kept = s_state.Get().cameras[index];
    if (!kept) kept = Brannock::UI::CameraManager::GetFitCamera(CameraLayers[index], true);
    return kept.Get();
}

void AssignMask(Engine::FitCamera* camera, int32_t mask) {
    if (!camera) return;
    if (auto* ui = camera->GetSceneObject()->GetComponent<Brannock::UI::UICamera>()) ui->AssignRaycastLayerMask(mask);
}

// The flag is stored before the event is raised, so a listener that asks IsTutorialCameraEnabled
// gets the new value; setting the same value again raises nothing.
void SetEnabled(bool value) {
    auto& state = s_state.Get();
    if (state.isTutorialCameraEnabled == value) return;
    state.isTutorialCameraEnabled = value;
    TutorialHighLight::TutorialCameraChanged.Raise(value);
}

// Matches by address. An entry whose object is gone yields null and so matches no live object.
auto Find(Engine::SceneObject& sceneObject) {
    auto& highlighted = s_state.Get().highlighted;
    return std::find_if(highlighted.begin(), highlighted.end(),
                        [&](const auto& entry) { return entry.first.Get() == &sceneObject; });
}

}  // namespace

bool TutorialHighLight::IsTutorialCameraEnabled() { return s_state.Get().isTutorialCameraEnabled; }

Engine::FitCamera* TutorialHighLight::UICamera() { return CameraOf(0); }
Engine::FitCamera* TutorialHighLight::CoreCamera() { return CameraOf(1); }
Engine::FitCamera* TutorialHighLight::CoreUICamera() { return CameraOf(2); }
Engine::FitCamera* TutorialHighLight::PageCamera() { return CameraOf(3); }
Engine::FitCamera* TutorialHighLight::PopupCamera() { return CameraOf(4); }
Engine::FitCamera* TutorialHighLight::MessageBoxCamera() { return CameraOf(5); }

// Touch masks are replaced while the top camera's culling mask is only added to, so it goes on
// drawing its own layers. For the interface camera on layer 5, touches go from 1 << 5 = 32 to 1 <<
// 15 = 32768.
void TutorialHighLight::SetTutorialCameraLayer() {
    for (std::size_t i = 0; i < CameraLayers.size(); ++i) AssignMask(CameraOf(i), TutorialMask);
    if (Engine::FitCamera* top = MessageBoxCamera(); top && top->ScreenCamera())
        top->ScreenCamera()->SetCullingMask(top->ScreenCamera()->CullingMask() | TutorialMask);
    SetEnabled(true);
}

void TutorialHighLight::ResetCameraLayer() {
    for (std::size_t i = 0; i < CameraLayers.size(); ++i) AssignMask(CameraOf(i), 1 << CameraLayers[i]);
    if (Engine::FitCamera* top = MessageBoxCamera(); top && top->ScreenCamera())
        top->ScreenCamera()->SetCullingMask(top->ScreenCamera()->CullingMask() & ~TutorialMask);
    SetEnabled(false);
}

// Leaves the flag and the other cameras as they are, so TutorialCameraChanged is not raised.
void TutorialHighLight::SetTutorialCharacterCameraLayer() { AssignMask(UICamera(), TutorialMask); }

void TutorialHighLight::ResetCharacterCameraLayer() { AssignMask(UICamera(), 1 << LayerHelper::UI); }

void TutorialHighLight::Highlight(Engine::SceneObject& sceneObject, bool recursiveLayer) {
    if (Find(sceneObject) != s_state.Get().highlighted.end()) {
        Engine::Debug::LogWarning("[TutorialHighlight] " + sceneObject.Name() + " is already highlighted", &sceneObject);
        return;
    }
    // The layer has to be read before the change below. Only the object's own layer is kept, not
    // those of its descendants.
    s_state.Get().highlighted.emplace_back(Engine::Ref<Engine::SceneObject>(&sceneObject), sceneObject.Layer());
    if (recursiveLayer) {
        Brannock::SceneObjectExtensions::SetLayerRecursive(sceneObject, LayerHelper::Tutorial);
    } else {
        sceneObject.SetLayer(LayerHelper::Tutorial);
    }
}

void TutorialHighLight::Highlight(const std::vector<Engine::Component*>& components) {
    for (Engine::Component* component : components)
        if (component) Highlight(*component->GetSceneObject(), true);
}

void TutorialHighLight::Unhighlight(Engine::SceneObject& sceneObject) {
    auto& highlighted = s_state.Get().highlighted;
    auto it = Find(sceneObject);
    if (it == highlighted.end()) {
        Engine::Debug::LogWarning("[TutorialHighlight] " + sceneObject.Name() + " was not highlighted", &sceneObject);
        return;
    }
    // Copied out because the erase invalidates the iterator.
    const int layer = it->second;
    highlighted.erase(it);
    Brannock::SceneObjectExtensions::SetLayerRecursive(sceneObject, layer);
}

void TutorialHighLight::Unhighlight(Engine::Component& component) { Unhighlight(*component.GetSceneObject()); }

void TutorialHighLight::Unhighlight() {
    // The shared list is emptied before any layer changes, so the loop works on its own copy of
    // the entries.
    auto highlighted = std::move(s_state.Get().highlighted);
    s_state.Get().highlighted.clear();
    for (auto& [object, layer] : highlighted)
        if (Engine::SceneObject* alive = object.Get()) Brannock::SceneObjectExtensions::SetLayerRecursive(*alive, layer);
}

void TutorialHighLight::SetTutorialButtonClick(Brannock::UI::BaseButton& button, std::function<void()> onClicked) {
    Highlight(*button.GetSceneObject(), true);
    Engine::Ref<Brannock::UI::BaseButton> kept(&button);
    // The button is held by a reference that can turn null, not by a bare pointer. It is put back
    // before onClicked runs, so onClicked may highlight again; if the button was already put back,
    // that only logs a warning and onClicked still runs.
    button.ClickOnce.Subscribe([kept, onClicked = std::move(onClicked)] {
        if (auto* clicked = kept.Get()) Unhighlight(*clicked);
        if (onClicked) onClicked();
    });
}

// This is the live list, not a copy: highlighting or unhighlighting while looping over it can
// invalidate the loop.
const std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>>& TutorialHighLight::HighlightedObjects() {
    return s_state.Get().highlighted;
}

bool TutorialHighLight::IsHighlighted(const Engine::SceneObject& sceneObject) {
    for (const auto& [object, layer] : HighlightedObjects())
        if (object.Get() == &sceneObject) return true;
    return false;
}

}  // namespace Geartide::Tutorials
