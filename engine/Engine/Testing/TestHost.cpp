/*
 * A host for tests that starts at a fixed UTC time, runs frames on request and records log
 * entries. The constructor changes the shared clock and debug settings and adds a sink that fills
 * _log, which the log queries search; the destructor removes the sink and turns the console on.
 */
#include "Engine/Testing/TestHost.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"

namespace Engine {

HostOptions TestHost::DefaultOptions() {
    HostOptions o;
    o.clockFollowsFrames = true;
    return o;
}

TestHost::TestHost(HostOptions options) : Host(std::move(options)) {
    Clock::SetUtcNow(DateTime(2026, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc));
    Clock::SetLocalOffset(TimeSpan(0));
    Debug::SetConsoleEnabled(false);
    Debug::SetMinimumLevel(LogType::Log);
    // The sink holds this object's address, so the destructor must remove it through the kept
    // handle.
    _sink = Debug::AddSink([this](const LogEntry& e) { _log.push_back(e); });
}

TestHost::~TestHost() {
    Debug::RemoveSink(_sink);
    Debug::SetConsoleEnabled(true);
}

void TestHost::SetFrameCount(int64_t frames) { Time::s_frameCount = frames; }

void TestHost::BootEmpty(const std::string& sceneName) {
    // A later call does nothing, even with another scene name.
    if (IsBooted()) return;
    Scenes().CreateScene(sceneName);
    Boot(sceneName);
}

void TestHost::RunFrames(int count, float delta) {
    for (int i = 0; i < count; ++i) RunFrame(delta);
}

bool TestHost::RunUntil(const std::function<bool()>& pred, int maxFrames, float delta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        RunFrame(delta);
    }
    // Checked once more after the last frame; with maxFrames 0 the predicate is tested without
    // running a frame.
    return pred();
}

void TestHost::RunSeconds(float seconds, float delta) {
    // Rounds to the nearest frame count: 1 second at 0.02 gives 50. Shorter spans still run one
    // frame.
    int frames = static_cast<int>(seconds / delta + 0.5f);
    RunFrames(frames < 1 ? 1 : frames, delta);
}

void TestHost::SetClock(DateTime utc) { Clock::SetUtcNow(utc); }
void TestHost::AdvanceClock(TimeSpan span) { Clock::Advance(span); }

bool TestHost::HasLog(std::string_view s) const { return CountLog(s) > 0; }

bool TestHost::HasLog(LogType type, std::string_view s) const {
    for (auto& e : _log)
        if (e.type == type && e.message.find(s) != std::string::npos) return true;
    return false;
}

// Counts entries, not occurrences; an empty text matches each entry.
int TestHost::CountLog(std::string_view s) const {
    int n = 0;
    for (auto& e : _log)
        if (e.message.find(s) != std::string::npos) ++n;
    return n;
}

std::vector<LogEntry> TestHost::LogOfType(LogType type) const {
    std::vector<LogEntry> out;
    for (auto& e : _log)
        if (e.type == type) out.push_back(e);
    return out;
}

}  // namespace Engine
