#include "Tasks.h"

#include "Engine/Time/TimeSpanText.h"

#include <cstdio>

namespace Vantor::Common::Async {

using Engine::CancellationToken;
using Engine::Task;
using Engine::TimeSpan;

Task<void> Tasks::WaitWhile(std::function<bool()> waiter) {
    return Engine::Tasks::WaitWhile(std::move(waiter), {}, Engine::FirstCheck::Now);
}

Task<void> Tasks::WaitUntil(std::function<bool()> waiter) {
    return Engine::Tasks::WaitUntil(std::move(waiter), {}, Engine::FirstCheck::Now);
}

Task<WaitOutcome> Tasks::WaitWhileOrTimeout(std::function<bool()> waiter, TimeSpan timeout, CancellationToken token) {
    if (token.IsCancellationRequested()) co_return WaitOutcome{false, true};
    // The token is only looked at in the checks: the engine wait gets none.
    auto outcome = std::make_shared<WaitOutcome>();
    std::function<bool()> ended = [outcome, timer = Timer(timeout), token, waiter = std::move(waiter)] {
        if (timer.IsElapsed()) {
            *outcome = {true, token.IsCancellationRequested()};
        } else if (token.IsCancellationRequested()) {
            *outcome = {false, true};
        } else if (!waiter()) {
            *outcome = {false, token.IsCancellationRequested()};
        } else {
            return false;
        }
        return true;
    };
    auto wait = Engine::Tasks::WaitUntil(std::move(ended), {}, Engine::FirstCheck::Now);
    co_await wait;
    co_return *outcome;
}

Task<WaitOutcome> Tasks::WaitWhileOrTimeout(std::function<bool()> waiter, CancellationToken token) {
    return WaitWhileOrTimeout(std::move(waiter), DefaultTimeout, std::move(token));
}

Task<WaitOutcome> Tasks::WaitUntilOrTimeout(std::function<bool()> waiter, TimeSpan timeout, CancellationToken token) {
    return WaitWhileOrTimeout([waiter = std::move(waiter)] { return !waiter(); }, timeout, std::move(token));
}

Task<void> Tasks::WaitOrThrow(std::function<bool()> waiter, TimeSpan timeout) {
    WaitOutcome outcome = co_await WaitWhileOrTimeout(std::move(waiter), timeout, CancellationToken::None());
    if (outcome.IsTimeout) throw Engine::TimeoutException(TimeoutMessage("WaitOrThrow", timeout));
}

Task<void> Tasks::Catch(Task<void> task) {
    try {
        co_await task;
    } catch (const Engine::OperationCanceledException&) {
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

std::string Tasks::TimeoutMessage(const std::string& operation, TimeSpan timeout) {
    return "[" + operation + "]: Timeout threshold [" + SpanText(timeout) + "] reached";
}

std::string Tasks::SpanText(TimeSpan span) { return Engine::TimeSpanText::Constant(span); }

// The engine has one kind of cancelled task, which carries OperationCanceledException.
std::string Tasks::ErrorMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Engine::OperationCanceledException&) {
        return "OperationCanceledException";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace Vantor::Common::Async
