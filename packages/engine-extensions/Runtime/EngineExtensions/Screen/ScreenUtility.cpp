#include "EngineExtensions/Screen/ScreenUtility.h"

#include <vector>

#include "Engine/Host/Host.h"
#include "Engine/Rendering/Rendering.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "EngineExtensions/Screen/IScreenResolutionListener.h"

namespace Brannock {

namespace {
// As the engine's search of active objects returns them: scenes in load order, then the objects
// kept across loads; roots in order, each subtree depth first.
std::vector<IScreenResolutionListener*> FindListeners() {
    std::vector<IScreenResolutionListener*> found;
    auto& scenes = Engine::SceneManager::Current();
    auto collect = [&](const Engine::Scene& scene) {
        for (Engine::SceneObject* root : scene.GetRootSceneObjects()) {
            for (auto* listener : root->GetComponentsInChildren<IScreenResolutionListener>(false)) {
                found.push_back(listener);
            }
        }
    };
    for (int i = 0; i < scenes.SceneCount(); ++i) collect(*scenes.GetSceneAt(i));
    collect(scenes.PersistentScene());
    return found;
}
}  // namespace

void ScreenUtility::Install(Engine::Host& host) { host.AddStartupHook(Engine::StartupPhase::AfterFirstScene, Init); }

void ScreenUtility::Init() {
    s_safeArea = Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()),
                              static_cast<float>(Engine::Screen::Height()));
    s_resolution = {};
    Engine::Rendering::AddBeforeRender(Engine::Host::Require(), Check);
}

Engine::Resolution ScreenUtility::Resolution() { return {Engine::Screen::Width(), Engine::Screen::Height(), 0}; }

Engine::Rect ScreenUtility::GetSafeAreaRect() { return Engine::Screen::SafeArea(); }

Engine::Rect ScreenUtility::GetSafeArea(const Engine::Resolution&) { return Engine::Screen::SafeArea(); }

Corners ScreenUtility::SafeAreaCorners() {
    const auto w = static_cast<float>(Engine::Screen::Width());
    const auto h = static_cast<float>(Engine::Screen::Height());
    Corners corners;
    corners.BottomLeft = {s_safeArea.x / w, s_safeArea.y / h, 0};
    corners.UpperRight = {(s_safeArea.x + s_safeArea.width) / w, (s_safeArea.y + s_safeArea.height) / h, 0};
    return corners;
}

void ScreenUtility::Set(const Engine::Resolution& resolution, const Engine::Rect& safeArea) {
    s_customSafeArea = safeArea;
    s_resolution = resolution;
    ResolutionChanged.Raise(s_resolution);
    for (auto* listener : FindListeners()) listener->OnResolutionChanged(s_resolution);
}

void ScreenUtility::Check() {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    if (width == s_resolution.width && height == s_resolution.height) return;
    s_resolution.width = width;
    s_resolution.height = height;
    s_safeArea = Engine::Screen::SafeArea();
    ResolutionChanged.Raise(s_resolution);
}

}  // namespace Brannock
