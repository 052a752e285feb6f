/*
 * Filters log entries by level and hands them to stderr and the registered sinks. The logging
 * calls end in Write, which reads the settings from one shared state under its mutex. The setters
 * change that state under the same mutex, so they take effect from the next Write.
 */
#include "Engine/Core/Debug.h"

#include <cstdio>
#include <mutex>

#include "Engine/Core/Object.h"

namespace Engine {
namespace {

struct SinkEntry {
    int id;
    Debug::Sink sink;
};

struct LogState {
    std::recursive_mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    LogType minimum = LogType::Log;
    bool console = true;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view Debug::TypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Log";
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    auto& s = State();
    std::vector<SinkEntry> sinks;
    bool console;
    {
        std::lock_guard lock(s.mutex);
        // The enumerators rise with severity: with a minimum of Warning (1), Log (0) is dropped
        // and Error (2) passes.
        if (static_cast<int>(type) < static_cast<int>(s.minimum)) return;
        // Sinks run from this copy after the lock is released, so a slow sink does not hold up
        // other threads. One removed meanwhile still gets this entry.
        sinks = s.sinks;
        console = s.console;
    }
    LogEntry entry{type, std::string(message), context ? context->Name() : std::string()};
    if (console) {
        std::fprintf(stderr, "[%s] %s\n", std::string(TypeName(type)).c_str(), entry.message.c_str());
    }
    for (auto& e : sinks) e.sink(entry);
}

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }

void Debug::LogException(const std::exception& e, const Object* context) {
    Write(LogType::Exception, e.what(), context);
}

void Debug::LogException(std::exception_ptr e, const Object* context) {
    if (!e) return;
    // Rethrowing is the way to reach the object behind an exception_ptr; what is no std::exception
    // has no text to show.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex, context);
    } catch (...) {
        Write(LogType::Exception, "unknown exception", context);
    }
}

void Debug::SetMinimumLevel(LogType level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogType Debug::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

int Debug::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Debug::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Debug::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

}  // namespace Engine
