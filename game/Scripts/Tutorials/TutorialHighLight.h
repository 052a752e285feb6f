#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
class Component;
class FitCamera;
}  // namespace Engine

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide::Tutorials {

// Lifts objects onto the tutorial layer (15) and back, and switches the UI cameras between taking
// touches from their own layers and from the tutorial layer alone. Main thread; the highlighted
// objects and the cameras found belong to the run.
class TutorialHighLight {
public:
    TutorialHighLight() = delete;

    static constexpr int TutorialMask = 1 << 15;

    // Raised when IsTutorialCameraEnabled changes.
    static inline Engine::Event<bool> TutorialCameraChanged;

    static bool IsTutorialCameraEnabled();

    // Null when no camera of that layer is up.
    static Engine::FitCamera* UICamera();
    static Engine::FitCamera* CoreCamera();
    static Engine::FitCamera* CoreUICamera();
    static Engine::FitCamera* PageCamera();
    static Engine::FitCamera* PopupCamera();
    static Engine::FitCamera* MessageBoxCamera();

    // Every UI camera takes touches from the tutorial layer alone; the top camera also draws it.
    static void SetTutorialCameraLayer();
    // Every UI camera takes touches from its own layer again; the top camera stops drawing 15.
    static void ResetCameraLayer();
    // The interface camera (5) alone: tutorial layer only, or its own layer again.
    static void SetTutorialCharacterCameraLayer();
    static void ResetCharacterCameraLayer();

    // Remembers the object's layer and puts it (with recursiveLayer, also its descendants) on 15.
    // An object already highlighted: a warning, nothing changes.
    static void Highlight(Engine::SceneObject& sceneObject, bool recursiveLayer);
    // Each component's object, with its descendants.
    static void Highlight(const std::vector<Engine::Component*>& components);
    // The object and its descendants back on the object's remembered layer. An object not
    // highlighted: a warning, nothing changes.
    static void Unhighlight(Engine::SceneObject& sceneObject);
    static void Unhighlight(Engine::Component& component);
    // Every remembered object that still exists goes back; all are forgotten.
    static void Unhighlight();

    // The button lifted until its next click, which puts it back and runs onClicked.
    static void SetTutorialButtonClick(Brannock::UI::BaseButton& button, std::function<void()> onClicked);

    // The remembered objects with their former layers, in the order they were highlighted.
    static const std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>>& HighlightedObjects();
    static bool IsHighlighted(const Engine::SceneObject& sceneObject);
};

}  // namespace Geartide::Tutorials
