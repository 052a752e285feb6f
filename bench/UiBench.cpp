#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Core/Debug.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Input/InputDriver.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Scene/Transform.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/TouchableElement.h"
#include "UIFramework/Manager/InputManager/InputManager.h"

namespace {

namespace UI = Brannock::UI;
constexpr int Layer = 5;

// A 1080 × 1920 screen of 200 buttons (10 × 20, one unit apart) under one UI camera, with the
// input manager running.
struct Screen200 {
    Engine::TestHost host;
    glm::vec2 target;

    Screen200() {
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
        auto* root = Engine::SceneObject::Create("Root");
        root->SetLayer(Layer);
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta({10.8f, 19.2f});
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < 10; ++column) {
                auto* o =
                    Engine::SceneObject::Create("Button" + std::to_string(row * 10 + column), root->GetTransform());
                o->SetLayer(Layer);
                o->GetTransform()->SetLocalPosition({column - 4.5f, row - 9.5f, 0});
                o->AddComponent<Engine::RectTransform>()->SetSizeDelta({0.9f, 0.9f});
                o->AddComponent<Engine::BoxCollider2D>();
                o->AddComponent<UI::TouchableElement>();
                o->AddComponent<UI::BaseButton>();
            }
        }
        // The middle of a button near the centre, in pixels.
        target = glm::vec2(540 + 0.5f * 100, 960 + 0.5f * 100);
        host.RunFrames(2);
    }
    ~Screen200() { Engine::Screen::Reset(); }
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
