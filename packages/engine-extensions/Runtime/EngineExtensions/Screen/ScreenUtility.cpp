/*
 * Watches the screen's pixel size and reports changes. Install hooks Init into the host's start,
 * and Init registers Check to run before rendering; Check compares the real size with the stored
 * one, and on a difference refreshes the state and raises ResolutionChanged. Set feeds a size in
 * by hand through the same state and event, and additionally calls the listeners found in the
 * scenes. Some getters return the stored state, others ask the engine anew, so the two can differ
 * between checks.
 */
#include "EngineExtensions/Screen/ScreenUtility.h"

#include <vector>

#include "Engine/Core/HostLocal.h"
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

// Size and safe area as last seen, plus the area last given to Set, which stays empty until Set is
// called and is kept apart from safeArea.
struct ScreenUtility::State {
    Engine::Rect safeArea{};
    Engine::Resolution resolution{};
    std::optional<Engine::Rect> customSafeArea;
};

ScreenUtility::State& ScreenUtility::Current() {
    static Engine::HostLocal<State> state;
    return state.Get();
}

Engine::Rect ScreenUtility::SafeArea() { return Current().safeArea; }
const std::optional<Engine::Rect>& ScreenUtility::CustomSafeArea() { return Current().customSafeArea; }

void ScreenUtility::Install(Engine::Host& host) { host.AddStartupHook(Engine::StartupPhase::AfterFirstScene, Init); }

void ScreenUtility::Init() {
    State& s = Current();
    s.safeArea = Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()),
                              static_cast<float>(Engine::Screen::Height()));
    s.resolution = {};
    Engine::Rendering::AddBeforeRender(Engine::Host::Require(), Check);
}

Engine::Resolution ScreenUtility::Resolution() { return {Engine::Screen::Width(), Engine::Screen::Height(), 0}; }

Engine::Rect ScreenUtility::GetSafeAreaRect() { return Engine::Screen::SafeArea(); }

Engine::Rect ScreenUtility::GetSafeArea(const Engine::Resolution&) { return Engine::Screen::SafeArea(); }

Corners ScreenUtility::SafeAreaCorners() {
    const auto w = static_cast<float>(Engine::Screen::Width());
    const auto h = static_cast<float>(Engine::Screen::Height());
    const Engine::Rect area = Current().safeArea;
    Corners corners;
    // Fractions of the current screen size: on a 1000 by 2000 screen, a stored area at y 100 with
    // height 1800 and full width gives (0, 0.05) and (1, 0.95).
    corners.BottomLeft = {area.x / w, area.y / h, 0};
    corners.UpperRight = {(area.x + area.width) / w, (area.y + area.height) / h, 0};
    return corners;
}

void ScreenUtility::Set(const Engine::Resolution& resolution, const Engine::Rect& safeArea) {
    State& s = Current();
    // Reported only by CustomSafeArea; SafeArea and SafeAreaCorners go on using the area seen by
    // Init or Check.
    s.customSafeArea = safeArea;
    s.resolution = resolution;
    ResolutionChanged.Raise(s.resolution);
    // The search runs after the event, so it sees the scenes as the event's subscribers left them.
    // Listeners are called from here only; a change found by Check reaches just the event.
    for (auto* listener : FindListeners()) listener->OnResolutionChanged(s.resolution);
}

void ScreenUtility::Check() {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    State& s = Current();
    // Only the size is compared, so the stored safe area is refreshed together with a size change
    // and not on its own.
    if (width == s.resolution.width && height == s.resolution.height) return;
    // Width and height are set one by one; the record's remaining field keeps what Init or Set put
    // there.
    s.resolution.width = width;
    s.resolution.height = height;
    s.safeArea = Engine::Screen::SafeArea();
    // Raised last, so a subscriber that calls SafeArea already gets the new area.
    ResolutionChanged.Raise(s.resolution);
}

}  // namespace Brannock
