/*
 * Plays the start-up sequence as a coroutine that nobody awaits. Start launches Run, Run awaits
 * Sequence, and whatever Sequence throws is caught in Run, logged and reported as a failed
 * start-up. The picture is passed along as a Ref by value, so no step reads the component after
 * Start. The steps run strictly one after another, and a throw at one of them skips the rest,
 * including the unload of the splash scene.
 */
#include "Scripts/SplashScreen.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Host/SplashScreen.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Ads/Mediation.h"
#include "Scripts/UI/Page/LoadingPage.h"
#include "Scripts/UI/UIFlow/PageManager.h"

namespace Geartide {

namespace {

// The whole sequence; it outlives the component, which the last step destroys with its scene.
Engine::Task<void> Sequence(Engine::Ref<Engine::SpriteRenderer> launchScreen) {
    // Neither this default ease nor the frame rate is put back at the end of the sequence.
    Engine::Tweens::SetDefaultEase(Engine::Ease::Linear);
    Engine::Screen::SetTargetFrameRate(SplashScreen::TargetFrameRate);

    co_await Engine::Tasks::WaitWhile([] { return !Engine::SplashScreen::IsFinished(); }, {}, Engine::FirstCheck::Now);
    // Time since start-up counts towards the minimum: at 1.4 s, 0.6 s is left and the delay is 600
    // ms; at 2.5 s the result is -0.5 and the delay is skipped.
    const double left = SplashScreen::MinimumShowSeconds - Engine::Time::RealtimeSinceStartupAsDouble();
    if (left > 0) {
        const auto milliseconds = static_cast<int64_t>(std::llround(left * 1000));
        co_await Engine::Tasks::Delay(Engine::TimeSpan::FromMilliseconds(static_cast<double>(milliseconds)),
                                      Engine::DelayType::DeltaTime);
    }

    auto& scenes = Engine::SceneManager::Current();
    // The splash scene has to stay loaded beside Main, as its picture is still to be faded and the
    // last step unloads it by name.
    co_await scenes.LoadSceneAsync(SplashScreen::MainSceneName, true);
    Engine::Scene* main = scenes.GetSceneByName(SplashScreen::MainSceneName);
    if (!main) throw std::runtime_error("The scene Main is not loaded.");
    scenes.SetActiveScene(*main);

    // Without a picture the fade is skipped and the sequence goes on with the consent step.
    if (auto* picture = launchScreen.Get()) {
        // Getter and setter look the Ref up again at each call, so a picture destroyed during the
        // fade yields a default colour and ignores the write.
        auto fade = Engine::Tweens::ToAlpha([launchScreen] { return launchScreen ? launchScreen->Color() : Engine::Color(); },
                                            [launchScreen](Engine::Color color) {
                                                if (auto* shown = launchScreen.Get()) shown->SetColor(color);
                                            },
                                            0, SplashScreen::FadeSeconds)
                        .SetEase(Engine::Ease::Linear)
                        .SetTarget(picture);
        co_await fade.AwaitCompletion();
    }

    co_await Mediation::TryRequestUserConsent();

    // A page whose view is at hand starts to show within the open itself, before its context is
    // returned: the page's own start is heard from the moment of the open.
    Engine::TaskCompletionSource<void> showStarted;
    // Subscribed before the open, since a start raised inside Open would otherwise be missed. The
    // handler completes its own copy of the source, which shares its state with the local one
    // tested below; pages of other types are ignored.
    Engine::ScopedSubscription started = Page::OpenStarted.Subscribe([showStarted](Page* page) mutable {
        if (dynamic_cast<LoadingPage*>(page)) showStarted.TrySetResult();
    });
    auto loading = PageManager::Open<LoadingPage>();
    if (!showStarted.Task().IsCompleted()) {
        // An open that fails disposes its context, which ends this wait with a cancellation.
        std::vector<Engine::Task<void>> either{showStarted.Task(), loading->WaitForShowStart()};
        // Whichever comes first, the page's start or the end of the context's wait, lets the
        // sequence go on.
        co_await Engine::Tasks::WhenAny(either);
    }
    // Replacing the subscription with an empty one drops the handler before the last wait.
    started = Engine::ScopedSubscription();
    co_await scenes.UnloadSceneAsync(SplashScreen::SceneName);
}

Engine::Task<void> Run(Engine::Ref<Engine::SpriteRenderer> launchScreen) {
    std::exception_ptr failure;
    try {
        co_await Sequence(launchScreen);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    Engine::Debug::LogException(failure);
    // Rethrown only to reach the message; an exception that is not a std::exception has none, so
    // it gets the fixed text.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Engine::Application::ReportStartupFailure(std::string("The splash sequence failed: ") + e.what());
    } catch (...) {
        Engine::Application::ReportStartupFailure("The splash sequence failed.");
    }
}

}  // namespace

SplashScreen::~SplashScreen() = default;

// Forget is enough here because Run handles the failures of Sequence itself.
void SplashScreen::Start() { Run(_launchScreen).Forget(); }

void SplashScreen::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_launchScreen", _launchScreen);
}

// A further reference field needs a line both here and in ReadFields.
void SplashScreen::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_launchScreen);
}

}  // namespace Geartide
