#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Host/Host.h"
#include "Engine/Time/DateTime.h"

namespace Engine {

// A host for tests: frozen wall clock that moves with the frames, captured log, frame stepping.
class TestHost : public Host {
public:
    static constexpr float DefaultDelta = 1.0f / 60.0f;

    explicit TestHost(HostOptions options = DefaultOptions());
    ~TestHost() override;

    static HostOptions DefaultOptions();

    // Boots an empty scene (or the named one) unless already booted.
    void BootEmpty(const std::string& sceneName = "Test");

    void RunFrames(int count, float delta = DefaultDelta);
    // Runs frames until pred holds (checked before each frame) or maxFrames ran; true when it held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames, float delta = DefaultDelta);
    // Runs frames covering the given seconds of unscaled time.
    void RunSeconds(float seconds, float delta = DefaultDelta);

    // Puts the frame counter where a test could not wait for it to get.
    void SetFrameCount(int64_t frames);

    void SetClock(DateTime utc);
    void AdvanceClock(TimeSpan span);

    const std::vector<LogEntry>& Log() const { return _log; }
    void ClearLog() { _log.clear(); }
    bool HasLog(std::string_view substring) const;
    bool HasLog(LogType type, std::string_view substring) const;
    int CountLog(std::string_view substring) const;
    std::vector<LogEntry> LogOfType(LogType type) const;

private:
    std::vector<LogEntry> _log;
    int _sink = 0;
};

}  // namespace Engine
