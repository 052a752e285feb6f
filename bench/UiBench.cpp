#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/Debug.h"
#include "Engine/Input/InputDriver.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/UI/RectTransform.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/TouchableElement.h"
#include "UIFramework/Manager/InputManager/InputManager.h"

namespace {

namespace UI = Brannock::UI;
constexpr int Layer = 5;

// A 1080 × 1920 screen (100 pixels a unit) under one UI camera, with the input manager running:
// a grid of columns × rows buttons `spacing` units apart, under `panels` nested panels.
struct ButtonScreen {
    Engine::TestHost host;
    glm::vec2 target;

    ButtonScreen(int columns, int rows, float spacing = 1.0f, int panels = 0) {
        Engine::Debug::SetMinimumLevel(Engine::LogType::Warning);
        Engine::Screen::SetResolution(1080, 1920);
        UI::InputManager::Install(host);
        host.BootEmpty();
        auto* cameraObject = Engine::SceneObject::Create("UICamera");
        cameraObject->SetLayer(Layer);
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<Engine::Camera>()->SetCullingMask(1 << Layer);
        cameraObject->AddComponent<Engine::FitCamera>();
        cameraObject->AddComponent<UI::UICamera>()->SetRaycastTargets({{UI::RaycastType::Physics2D, 1 << Layer}});
        auto* parent = Engine::SceneObject::Create("Root");
        parent->SetLayer(Layer);
        parent->AddComponent<Engine::RectTransform>()->SetSizeDelta({10.8f, 19.2f});
        for (int i = 0; i < panels; ++i) {
            parent = Engine::SceneObject::Create("Panel" + std::to_string(i), parent->GetTransform());
            parent->SetLayer(Layer);
            parent->AddComponent<Engine::RectTransform>()->SetSizeDelta({10.8f, 19.2f});
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                auto* o = Engine::SceneObject::Create("Button" + std::to_string(row * columns + column),
                                                      parent->GetTransform());
                o->SetLayer(Layer);
                o->GetTransform()->SetLocalPosition(
                    {(column - (columns - 1) / 2.0f) * spacing, (row - (rows - 1) / 2.0f) * spacing, 0});
                o->AddComponent<Engine::RectTransform>()->SetSizeDelta({0.9f * spacing, 0.9f * spacing});
                o->AddComponent<Engine::BoxCollider2D>();
                o->AddComponent<UI::TouchableElement>();
                o->AddComponent<UI::BaseButton>();
            }
        }
        // The middle of the button right of and above the centre, in pixels.
        const glm::vec2 button((columns / 2 - (columns - 1) / 2.0f) * spacing, (rows / 2 - (rows - 1) / 2.0f) * spacing);
        target = glm::vec2(540, 960) + button * 100.0f;
        host.RunFrames(2);
    }
};

// The game's common screen: 200 buttons (10 × 20, one unit apart) straight under the root.
struct Screen200 : ButtonScreen {
    Screen200() : ButtonScreen(10, 20) {}
};

// One UI raycast at a button: every camera's targets, the point query over 200 colliders, the
// controls of the hit.
void BM_UiRaycast(benchmark::State& state) {
    Screen200 screen;
    const UI::ControlSet noFilter;
    for (auto _ : state) {
        UI::RaycastResult* r = UI::CameraManager::Raycast(screen.target, noFilter);
        benchmark::DoNotOptimize(r->Controls().Count());
        r->Release();
    }
}
BENCHMARK(BM_UiRaycast);

// One whole engine frame while a finger holds a button: the input loop fills the record,
// raycasts, raises both event sets and drives the press handlers.
void BM_UiInputFrame(benchmark::State& state) {
    Screen200 screen;
    Engine::InputDriver::BeginTouch(0, screen.target);
    screen.host.RunFrames(1);
    for (auto _ : state) screen.host.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_UiInputFrame);

// The same frame over 500 buttons (20 × 25, half a unit apart) nested four panels deep.
void BM_UiInputFrameNested(benchmark::State& state) {
    ButtonScreen screen(20, 25, 0.5f, 4);
    UI::RaycastResult* hit = UI::CameraManager::Raycast(screen.target, UI::ControlSet());
    const bool onAButton = hit->Controls().Count() == 1;
    hit->Release();
    if (!onAButton) state.SkipWithError("the touch misses the buttons");
    Engine::InputDriver::BeginTouch(0, screen.target);
    screen.host.RunFrames(1);
    for (auto _ : state) screen.host.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_UiInputFrameNested);

// A frame with nothing touched over 2,000 buttons (40 × 50, a quarter unit apart).
void BM_UiIdleFrame(benchmark::State& state) {
    ButtonScreen screen(40, 50, 0.25f);
    for (auto _ : state) screen.host.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_UiIdleFrame);

// A tap (down frame, then up frame with the click) on the same screen, per frame.
void BM_UiTapFrame(benchmark::State& state) {
    Screen200 screen;
    int clicks = 0;
    Engine::ScopedSubscription s = UI::BaseButton::StaticClick.Subscribe([&](UI::BaseButton*) { ++clicks; });
    bool down = false;
    for (auto _ : state) {
        if (down) {
            Engine::InputDriver::EndTouch(0);
        } else {
            Engine::InputDriver::BeginTouch(0, screen.target);
        }
        down = !down;
        screen.host.RunFrame(1.0f / 60.0f);
    }
    state.counters["clicks"] = clicks;
}
BENCHMARK(BM_UiTapFrame);

}  // namespace
