#pragma once

#include <cstdint>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Geartide {
class Page;
}

namespace Geartide::Analytics {

class AnalyticsService;

// The technical reports: the load time at the first showing of the in-game page, the frame rate
// every 20 seconds and every logged exception.
class TechnicalStatistics {
public:
    static constexpr float ReportFPSIntervalSeconds = 20;

    // Raises Updated every frame and Paused when the app is paused (true) or resumed (false).
    class ApplicationBehaviour : public Engine::Behaviour {
        ENGINE_COMPONENT_NOT_CLONEABLE(ApplicationBehaviour)
    public:
        Engine::Event<> Updated;
        Engine::Event<bool> Paused;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void Update() override { Updated.Raise(); }

    private:
        Engine::ScopedSubscription _pause;
    };

    TechnicalStatistics();
    ~TechnicalStatistics();
    TechnicalStatistics(const TechnicalStatistics&) = delete;
    TechnicalStatistics& operator=(const TechnicalStatistics&) = delete;

    // One sample of the frame-rate loop (public for the loop's tests).
    void TakeSample();

private:
    void PageOnOpenCompleted(Page* page);
    void ApplicationOnLogMessageReceived(const std::string& condition, const std::string& stacktrace, Engine::LogType type);
    Engine::Task<void> ReportFpsLoop(Engine::CancellationToken token);

    AnalyticsService* _analyticsService = nullptr;
    int64_t _lastFrames = 0;
    double _lastTime = 0;
    bool _appWasPaused = false;
    int32_t _appFrameRate = 0;
    Engine::ScopedSubscription _pageOpenCompleted;
    Engine::ScopedSubscription _updated;
    Engine::ScopedSubscription _paused;
    Engine::Ref<ApplicationBehaviour> _behaviour;
    Engine::CancellationTokenSource _loop;
    int _logSink = -1;
};

}  // namespace Geartide::Analytics
