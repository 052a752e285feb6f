#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string context;  // name of the object the entry is about, if any
};

// The engine log. Entries go to every sink; the default sink prints to stderr.
class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& e, const Object* context = nullptr);
    static void LogException(std::exception_ptr e, const Object* context = nullptr);

    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    // A development build: this binary was compiled with its checks on (no NDEBUG).
    static constexpr bool IsDebugBuild() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }

    // Entries below this level are dropped before they reach any sink.
    static void SetMinimumLevel(LogType level);
    static LogType MinimumLevel();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The stderr printer can be switched off (tests capture the log instead).
    static void SetConsoleEnabled(bool enabled);

    static std::string_view TypeName(LogType type);
};

}  // namespace Engine
