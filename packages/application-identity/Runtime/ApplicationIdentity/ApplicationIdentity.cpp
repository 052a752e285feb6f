/*
 * Asks the platform for an identifier, with a time limit and retries, and falls back to the
 * engine's device identifier when every request fails. In each attempt the platform's callbacks, a
 * timer and cancellation compete to complete one source, and the first to do so decides the
 * result. A shared slot holds the running request so that a newer one can cancel it. The final
 * result goes to the Completed listeners and then to the caller; it is a success even when the
 * fallback supplied it.
 */
#include "ApplicationIdentity/ApplicationIdentity.h"

#include <charconv>
#include <stdexcept>

#include "CommonTools/Async/Operations/OperationResult.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/SystemInfo.h"
#include "Native/AppSetId.h"

namespace Vantor::Application::Identity {

namespace {

using Vantor::Common::Async::Operations::OperationResult;

void Log(const std::string& message) { Engine::Debug::Log("[ApplicationIdentity]: " + message); }

IdentityResult Success(std::string id) { return std::make_shared<const OperationResult<void>>(true, std::move(id)); }
IdentityResult Failure(std::string message) {
    return std::make_shared<const OperationResult<void>>(false, std::move(message));
}

// The platform request still running: a new one cancels it.
struct Running {
    std::shared_ptr<Engine::CancellationTokenSource> request;
};
Engine::HostLocal<Running> s_running;

Engine::Task<void> TimeOut(Engine::TaskCompletionSource<IdentityResult> answer, double seconds,
                           Engine::CancellationToken token) {
    try {
        co_await Engine::Tasks::DelaySeconds(static_cast<float>(seconds), Engine::DelayType::UnscaledDeltaTime, token);
    } catch (const Engine::OperationCanceledException&) {
        // Nothing to report: either the answer is already in, or the cancellation callback in
        // AskPlatform supplies it.
        co_return;
    }
    // to_chars writes the shortest form, so 5 gives "Timeout (5s)" and not 5.000000. That form of
    // a double fits in 32 characters.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    answer.TrySetResult(Failure("Timeout (" + std::string(text, end) + "s)"));
}

Engine::Task<IdentityResult> AskPlatform(double timeoutSeconds, Engine::CancellationToken caller) {
    Running& running = s_running.Get();
    // The older request ends with "Operation cancelled", which its own RequestAsync loop counts as
    // a failed attempt.
    if (running.request) running.request->Cancel();
    // Linked, so the caller's token ends this request too, while cancelling the request leaves the
    // caller's token alone.
    auto request = std::make_shared<Engine::CancellationTokenSource>(
        Engine::CancellationTokenSource::CreateLinkedTokenSource({caller}));
    running.request = request;
    IdentityResult result;
    try {
        Engine::TaskCompletionSource<IdentityResult> answer;
        Native::AppSetId::Callback callback;
        callback.onSuccess = [answer](const std::string* id) mutable {
            // A null identifier becomes empty text, which IsValid rejects, so the attempt fails
            // with "[] is invalid".
            const std::string text = id ? *id : std::string();
            answer.TrySetResult(ApplicationIdentity::IsValid(text) ? Success(text) : Failure("[" + text + "] is invalid"));
        };
        callback.onError = [answer](const std::string* message) mutable {
            answer.TrySetResult(Failure(message ? *message : std::string("Null")));
        };
        // Registered before the platform is asked, so a cancellation during the wait completes it
        // even if the platform never answers.
        Engine::CancellationTokenRegistration cancelled = request->Token().Register(
            [answer]() mutable { answer.TrySetResult(Failure("Operation cancelled")); });
        Native::AppSetId::GetAppId(std::move(callback));
        TimeOut(answer, timeoutSeconds, request->Token()).Forget();
        result = co_await answer.Task();
        // Dropped before the request's own Cancel below, which would otherwise run this callback
        // after the answer is in.
        cancelled.Dispose();
    } catch (const Engine::OperationCanceledException&) {
        result = Failure("OperationCanceledException");
    } catch (const std::exception& e) {
        result = Failure(std::string("Unexpected exception: ") + e.what());
    }
    // Stops the time-out's wait; the answer is in.
    request->Cancel();
    Running& after = s_running.Get();
    // A newer request may have taken the slot during the wait; clearing it then would leave that
    // one impossible to cancel from here.
    if (after.request == request) after.request.reset();
    co_return result;
}

// Unicode code points of a UTF-8 text; a malformed byte counts as a character of its own.
bool HasOtherThanZerosAndDashes(const std::string& text) {
    // Ends at the first character that is neither a zero nor a dash: "00-1" gives true at the 1,
    // while "00-0" runs to the end and gives false.
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t point = c;
        size_t length = 1;
        if (c >= 0xF0 && i + 3 < text.size()) {
            length = 4;
            point = (c & 0x07u) << 18 | (text[i + 1] & 0x3Fu) << 12 | (text[i + 2] & 0x3Fu) << 6 | (text[i + 3] & 0x3Fu);
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            length = 3;
            // The bytes E2 80 93 give 0x2000 + 0 + 0x13 = 0x2013, an en dash, which the test below
            // skips.
            point = (c & 0x0Fu) << 12 | (text[i + 1] & 0x3Fu) << 6 | (text[i + 2] & 0x3Fu);
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            length = 2;
            point = (c & 0x1Fu) << 6 | (text[i + 1] & 0x3Fu);
        }
        i += length;
        // The range U+2010 to U+2015 holds Unicode's hyphens and dashes, so an identifier written
        // with those is treated like one with ASCII dashes.
        if (point == U'0' || point == U'-' || (point >= 0x2010 && point <= 0x2015)) continue;
        return true;
    }
    return false;
}

// Empty text counts as blank, as the loop finds nothing to object to.
bool IsBlank(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

}  // namespace

void ApplicationIdentity::PrintVersion() { Log(std::string("v.") + Version); }

// Both tests are needed: a text of spaces passes the second, since a space is neither a zero nor a
// dash, and only the first rejects it.
bool ApplicationIdentity::IsValid(const std::string& id) { return !IsBlank(id) && HasOtherThanZerosAndDashes(id); }

Engine::Task<IdentityResult> ApplicationIdentity::RequestAsync() { return RequestAsync(Options{}); }

Engine::Task<IdentityResult> ApplicationIdentity::RequestAsync(Options options) {
    // Attempts of 1 give 2 requests, and -3 gives 1. With the default settings, two time-outs and
    // the pause between them take about 5 + 5 + 5 = 15 seconds before the fallback.
    const int requests = (options.attempts < 0 ? 0 : options.attempts) + 1;
    std::string failures;
    IdentityResult result;
    for (int k = 1; k <= requests && !result; ++k) {
        IdentityResult attempt = co_await AskPlatform(options.timeoutSeconds, options.cancellation);
        if (attempt->IsSuccess()) {
            result = attempt;
            break;
        }
        // Each failure adds a numbered line such as "(1) Timeout (5s)"; the text is logged only
        // when no request succeeds.
        failures += "\n(" + std::to_string(k) + ") " + attempt->Message().value_or(std::string());
        // No pause follows the last request, so the fallback is not delayed.
        if (k < requests) {
            try {
                co_await Engine::Tasks::DelaySeconds(static_cast<float>(options.delaySeconds),
                                                     Engine::DelayType::UnscaledDeltaTime, options.cancellation);
            } catch (const Engine::OperationCanceledException&) {
                // The next request ends as cancelled at once.
            }
        }
    }
    if (!result) {
        Log("Failed to request application identity after " + std::to_string(requests) + " attempts:\n" + failures +
            "\n[" + FallbackIdentityName + "] was requested as fallback");
        result = Success(Engine::SystemInfo::DeviceUniqueIdentifier());
    }
    // Raised before the return, so listeners get the result ahead of the awaiting caller.
    Completed.Raise(result);
    co_return result;
}

}  // namespace Vantor::Application::Identity
