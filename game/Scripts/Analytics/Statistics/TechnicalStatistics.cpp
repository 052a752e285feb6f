/*
 * Collects technical measurements and hands them to the analytics service. A scene object that
 * outlives scene changes relays frames and pauses; its frame event feeds a counter that the timed
 * loop turns into a rate and resets. A page event gives the load time, and a log sink passes on
 * exceptions. The counter, the window start and the pause flag are shared between the event
 * handlers and the loop.
 */
#include "Scripts/Analytics/Statistics/TechnicalStatistics.h"

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Object.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Scripts/Analytics/AnalyticsService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"

namespace Geartide::Analytics {

void TechnicalStatistics::ApplicationBehaviour::OnEnable() {
    _pause = Engine::Application::pauseChanged.Subscribe([this](bool paused) { Paused.Raise(paused); });
}

void TechnicalStatistics::ApplicationBehaviour::OnDisable() { _pause.Reset(); }

TechnicalStatistics::TechnicalStatistics() {
    // Read once here; it stands in for the measured rate of a window with a pause in it.
    _appFrameRate = Engine::Screen::TargetFrameRate();
    _analyticsService = Tools::Services::Get<AnalyticsService>();
    _pageOpenCompleted = Page::OpenCompleted.Subscribe([this](Page* page) { PageOnOpenCompleted(page); });

    auto* object = Engine::SceneObject::Create("TechnicalStatistics");
    Engine::Object::DontDestroyOnLoad(object);
    auto* behaviour = object->AddComponent<ApplicationBehaviour>();
    _behaviour = behaviour;
    _updated = behaviour->Updated.Subscribe([this] { ++_lastFrames; });
    // Resuming does not clear the flag. Only TakeSample does, so a pause that ends within the
    // window still marks it.
    _paused = behaviour->Paused.Subscribe([this](bool paused) {
        if (paused) _appWasPaused = true;
    });

    ReportFpsLoop(_loop.Token()).Forget();

    _logSink = Engine::Debug::AddSink([this](const Engine::LogEntry& entry) {
        // Stack traces are not kept by this engine's log.
        ApplicationOnLogMessageReceived(entry.message, "", entry.type);
    });
}

TechnicalStatistics::~TechnicalStatistics() {
    // The sink's callback captures this, so it must not stay registered after the collector is
    // gone.
    Engine::Debug::RemoveSink(_logSink);
    _loop.Cancel();
}

void TechnicalStatistics::PageOnOpenCompleted(Page* page) {
    // An exact type match: a page derived from CorePage does not count, and the subscription stays
    // until a CorePage itself opens.
    if (!page || typeid(*page) != typeid(CorePage)) return;
    if (_analyticsService)
        _analyticsService->ReportApplicationLoadTime(static_cast<int64_t>(Engine::Time::ScaledTimeAsDouble() * 1000.0));
    // Dropping the subscription makes this a single report for the life of the collector.
    _pageOpenCompleted.Reset();
}

void TechnicalStatistics::ApplicationOnLogMessageReceived(const std::string& condition, const std::string& stacktrace,
                                                          Engine::LogType type) {
    if (type != Engine::LogType::Exception || !_analyticsService) return;
    _analyticsService->ReportException(condition, stacktrace);
}

Engine::Task<void> TechnicalStatistics::ReportFpsLoop(Engine::CancellationToken token) {
    _lastTime = Engine::Time::UnscaledTimeAsDouble();
    _lastFrames = 0;
    // Ends with the collector or the app; the cancelled wait ends the loop quietly.
    auto linked = Engine::CancellationTokenSource::CreateLinkedTokenSource({token, Engine::Tasks::ApplicationExitToken()});
    const Engine::CancellationToken stop = linked.Token();
    while (!stop.IsCancellationRequested()) {
        try {
            co_await Engine::Tasks::DelaySeconds(ReportFPSIntervalSeconds, Engine::DelayType::UnscaledDeltaTime, stop);
        } catch (const Engine::OperationCanceledException&) {
            co_return;
        }
        TakeSample();
    }
}

void TechnicalStatistics::TakeSample() {
    const double now = Engine::Time::UnscaledTimeAsDouble();
    // A window of one second or less is left running, its start and frame count kept for the next
    // sample. This also keeps the divisor below well above zero.
    if (now - _lastTime <= 1.0) return;
    double rate = 0;
    if (_appWasPaused) {
        _appWasPaused = false;
        // Frames counted around a pause do not give a usable rate, so the target rate is taken, or
        // 60 if no positive target is set.
        rate = _appFrameRate > 0 ? _appFrameRate : 60;
    } else {
        // For example, 1180 frames over 20 seconds give 59.
        rate = static_cast<double>(_lastFrames) / (now - _lastTime);
    }
    // The start and the count are reset together, so the next rate divides frames and seconds of
    // the same window.
    _lastTime = Engine::Time::UnscaledTimeAsDouble();
    _lastFrames = 0;
    if (rate > 0 && _analyticsService) _analyticsService->ReportFPS(static_cast<int32_t>(rate));
}

}  // namespace Geartide::Analytics
