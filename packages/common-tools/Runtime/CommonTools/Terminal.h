#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantor::Common {

// A program to start. There is no shell: the file name is the program (looked up on PATH when it
// has no slash) and each argument reaches it as it stands, so no text can turn into a command.
struct ProcessStartInfo {
    std::string FileName;
    std::vector<std::string> Arguments;
    std::string WorkingDirectory;  // empty: ours
    // Collected for the listeners; a stream not redirected goes where ours goes.
    bool RedirectStandardOutput = false;
    bool RedirectStandardError = false;
    bool CreateNoWindow = false;  // no window opens headless either way; kept with the description
};

// Runs a queue of external programs one after another, collects the lines of their output and
// error streams and tells each run's outcome to its listeners. With throwExceptions, a program that
// does not start or exits with a code other than 0 ends Run with std::runtime_error (the rest of
// the queue is not run); without it the runner goes on with the next program.
class Terminal {
public:
    explicit Terminal(bool throwExceptions) : _throwExceptions(throwExceptions) {}

    // Both streams redirected, no window.
    Terminal& Schedule(std::string fileName, std::vector<std::string> arguments, std::string workingDirectory);
    Terminal& Schedule(ProcessStartInfo info);
    Terminal& ScheduleIf(bool condition, std::string fileName, std::vector<std::string> arguments,
                         std::string workingDirectory);
    // The condition is asked once, now.
    Terminal& ScheduleIf(const std::function<bool()>& condition, ProcessStartInfo info);

    // After each program: onLog with its output and onError with its error text (each only when
    // not blank; each line trimmed and ended with "\n"), then onComplete with whether it exited
    // with 0. A triple already tracked is not added again: the same function pointers, values
    // that compare equal, or lambdas of one expression that capture nothing.
    template <class OnLog, class OnError, class OnComplete>
        requires std::invocable<OnLog&, const std::string&> && std::invocable<OnError&, const std::string&> &&
                 std::invocable<OnComplete&, bool>
    Terminal& Track(OnLog onLog, OnError onError, OnComplete onComplete);

    // Runs every scheduled program in order (blocking until each has exited), then empties the
    // schedule and the listeners. When an error leaves Run, both stay as they were.
    void Run();

    // The panic text of a program that exited with a code other than 0.
    static std::string ExitPanicText(const ProcessStartInfo& info, int exitCode);

private:
    struct Listener {
        std::function<void(const std::string&)> Log;
        std::function<void(const std::string&)> Error;
        std::function<void(bool)> Complete;
    };

    template <class F, class Signature>
    static bool SameCallable(const std::function<Signature>& held, const F& candidate);

    void RunOne(const ProcessStartInfo& info);
    void Publish(const std::string& output, const std::string& error, bool success);
    void Panic(const std::string& message) const;

    std::string _error;
    std::vector<Listener> _listeners;
    std::string _output;
    std::vector<ProcessStartInfo> _processes;
    bool _throwExceptions;
};

template <class F, class Signature>
bool Terminal::SameCallable(const std::function<Signature>& held, const F& candidate) {
    const F* target = held.template target<F>();
    if (!target) return false;
    if constexpr (std::equality_comparable<F>) {
        return *target == candidate;
    } else {
        // A lambda without captures is the same function whichever copy of it is held.
        return std::is_empty_v<F>;
    }
}

template <class OnLog, class OnError, class OnComplete>
    requires std::invocable<OnLog&, const std::string&> && std::invocable<OnError&, const std::string&> &&
             std::invocable<OnComplete&, bool>
Terminal& Terminal::Track(OnLog onLog, OnError onError, OnComplete onComplete) {
    for (const Listener& l : _listeners) {
        if (SameCallable(l.Log, onLog) && SameCallable(l.Error, onError) && SameCallable(l.Complete, onComplete))
            return *this;
    }
    _listeners.push_back({std::move(onLog), std::move(onError), std::move(onComplete)});
    return *this;
}

}  // namespace Vantor::Common
