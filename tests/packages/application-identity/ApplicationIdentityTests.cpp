/*
 * Checks that an identity request gives the platform's identifier when that is usable, and
 * otherwise the device identifier, still as a success. Each test scripts the native side with
 * Configure, starts a request and runs host frames until its task completes, then reads the
 * result, the number of native calls and the log. The script and the call counter are static, so
 * Configure has to come before the request it is meant for, and calls are compared as a difference
 * where one test makes several requests. The last test needs no host, since it calls the validity
 * check directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationIdentity/ApplicationIdentity.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/Testing/TestHost.h"
#include "Native/AppSetId.h"

namespace Vantor::Application::Identity {
namespace {

using Settings = Native::AppSetId::Settings;

// Builds the script for one kind of answer, with the same short delay each time. A null error
// message can't be expressed through the string parameter and needs its own flag, set by the
// caller.
Settings Answering(Settings::Answer answer, std::string id = {}, std::string error = {}) {
    Settings settings;
    settings.answer = answer;
    settings.id = std::move(id);
    settings.errorMessage = std::move(error);
    settings.delay = 0.1f;
    return settings;
}

class ApplicationIdentityTest : public ::testing::Test {
protected:
    ApplicationIdentityTest() {
        host.BootEmpty();
        // A value that no scripted answer uses, so a result of device-42 can only be the fallback.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-42");
    }

    IdentityResult Request(Options options = {}) {
        auto task = ApplicationIdentity::RequestAsync(options);
        // The cap of 3600 frames is wide because a platform that never answers takes the request
        // through two time-outs and a delay.
        EXPECT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 60 * 60));
        return task.Result();
    }

    Engine::TestHost host;
};

TEST_F(ApplicationIdentityTest, AValidPlatformIdentifierIsTheResultOfTheFirstRequest) {
    Native::AppSetId::Configure(Answering(Settings::Answer::Success, "3f6b1c2e-8a4d"));
    std::vector<std::string> completed;
    // Declared after the vector its callback writes to, so it is destroyed first and the callback
    // can't reach a dead vector.
    Engine::ScopedSubscription seen = ApplicationIdentity::Completed.Subscribe(
        [&](const IdentityResult& result) { completed.push_back(result->Message().value_or("")); });

    IdentityResult result = Request();

    EXPECT_TRUE(result->IsSuccess());
    EXPECT_EQ(result->Message(), "3f6b1c2e-8a4d");
    // A valid answer ends the request, and the second attempt that the default options allow isn't
    // made.
    EXPECT_EQ(Native::AppSetId::Calls(), 1);
    EXPECT_EQ(completed, (std::vector<std::string>{"3f6b1c2e-8a4d"}));
    EXPECT_FALSE(host.HasLog("[ApplicationIdentity]"));
}

TEST_F(ApplicationIdentityTest, TwoFailedRequestsFallBackToTheDeviceIdentifierWithBothFailuresLogged) {
    struct Case {
        const char* name;
        Settings settings;
        const char* failure;
    };
    // A null message is a case apart from an empty one and shows up in the log as the word Null.
    Settings nullError = Answering(Settings::Answer::Error);
    nullError.errorMessageIsNull = true;
    // Each case fails the same way on both attempts, so one failure text is enough to build the
    // whole expected log. An answer of Success still counts as a failure when its identifier is
    // blank or holds only zeros and dashes.
    const std::vector<Case> cases{
        {"all zeros", Answering(Settings::Answer::Success, "00000000-0000-0000-0000-000000000000"),
         "[00000000-0000-0000-0000-000000000000] is invalid"},
        {"unicode dashes", Answering(Settings::Answer::Success, "00\u201000\u201500"), "[00\u201000\u201500] is invalid"},
        {"blank", Answering(Settings::Answer::Success, "  "), "[  ] is invalid"},
        {"error", Answering(Settings::Answer::Error, {}, "no play services"), "no play services"},
        {"null error", nullError, "Null"},
        {"no answer", Answering(Settings::Answer::None), "Timeout (5s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.ClearLog();
        Native::AppSetId::Configure(c.settings);
        // The counter runs on from case to case, so only the difference belongs to this one.
        const int callsBefore = Native::AppSetId::Calls();

        IdentityResult result = Request();

        EXPECT_TRUE(result->IsSuccess());
        EXPECT_EQ(result->Message(), "device-42");
        EXPECT_EQ(Native::AppSetId::Calls() - callsBefore, 2);
        const std::string failure = c.failure;
        // For the error case the numbered part reads "(1) no play services" and then "(2) no play
        // services". The text is matched with its line breaks, so a change of wording or layout in
        // the log fails here.
        EXPECT_TRUE(host.HasLog(Engine::LogType::Log,
                                "[ApplicationIdentity]: Failed to request application identity after 2 attempts:\n\n(1) " +
                                    failure + "\n(2) " + failure + "\n[DeviceUniqueIdentity] was requested as fallback"));
    }
}

TEST_F(ApplicationIdentityTest, APlatformThatNeverAnswersCostsTwoTimeOutsAndOneDelay) {
    Native::AppSetId::Configure(Answering(Settings::Answer::None));
    auto task = ApplicationIdentity::RequestAsync();
    // Two time-outs of 5 s make 10 s. The task is still open at 14.9 s and done by 15.1 s, which
    // leaves about 5 s for the delay between the attempts.
    host.RunSeconds(14.9f, 0.05f);
    EXPECT_FALSE(task.IsCompleted());
    host.RunSeconds(0.2f, 0.05f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Message(), "device-42");
}

TEST_F(ApplicationIdentityTest, AttemptsBelowZeroMakeOneRequest) {
    Native::AppSetId::Configure(Answering(Settings::Answer::Error, {}, "denied"));
    Options options;
    // A negative count is raised to one request instead of skipping the platform.
    options.attempts = -3;
    IdentityResult result = Request(options);
    EXPECT_EQ(Native::AppSetId::Calls(), 1);
    EXPECT_TRUE(host.HasLog("after 1 attempts:\n\n(1) denied\n[DeviceUniqueIdentity]"));
    EXPECT_EQ(result->Message(), "device-42");
}

TEST_F(ApplicationIdentityTest, ACancelledRequestEndsItsAttemptsAsCancelledAndFallsBack) {
    Native::AppSetId::Configure(Answering(Settings::Answer::None));
    Engine::CancellationTokenSource cancel;
    Options options;
    options.cancellation = cancel.Token();
    auto task = ApplicationIdentity::RequestAsync(options);
    host.RunFrames(3);
    cancel.Cancel();
    ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 10));
    // Cancelling doesn't cancel the task: the caller still gets a result, with the device
    // identifier in it. The log below shows both attempts marked as cancelled.
    EXPECT_EQ(task.Result()->Message(), "device-42");
    EXPECT_TRUE(host.HasLog("(1) Operation cancelled\n(2) Operation cancelled\n"));
}

TEST_F(ApplicationIdentityTest, ANewRequestCancelsTheOneStillRunning) {
    Native::AppSetId::Configure(Answering(Settings::Answer::None));
    Options once;
    // A count of zero still reaches the platform, as the answer to the second request shows.
    once.attempts = 0;
    auto first = ApplicationIdentity::RequestAsync(once);
    host.RunFrames(2);
    // The first request was started under a script that never answers. The new script is for the
    // second request, so the two results can't be confused.
    Native::AppSetId::Configure(Answering(Settings::Answer::Success, "second"));
    auto second = ApplicationIdentity::RequestAsync(once);
    ASSERT_TRUE(host.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 60));
    EXPECT_TRUE(host.HasLog("(1) Operation cancelled\n"));
    // The request that was pushed aside still completes, with the fallback, so whoever awaits it
    // isn't left hanging.
    EXPECT_EQ(first.Result()->Message(), "device-42");
    EXPECT_EQ(second.Result()->Message(), "second");
}

TEST(ApplicationIdentityValidity, AnIdentifierNeedsACharacterBesideZerosAndDashes) {
    // Blank text, zeros and dashes don't count, and the Unicode dashes are treated like the plain
    // one: 0, U+2014, 0 is invalid. U+2016 lies just past the dashes and is a double vertical
    // line, so 0, U+2016, 0 is valid. One other character is enough, even a two-byte one such as
    // \xC3\xA9.
    const std::vector<std::pair<std::string, bool>> cases{
        {"", false},         {" \t", false},         {"0000", false},  {"--0-", false},
        {"0\u20140", false}, {"0\u20160", true},     {"0a0", true},    {"1", true},
        {"-\xC3\xA9-", true}, {"00000000-0000-0000-0000-000000000001", true},
    };
    for (const auto& [id, valid] : cases) EXPECT_EQ(ApplicationIdentity::IsValid(id), valid) << "[" << id << "]";
}

}  // namespace
}  // namespace Vantor::Application::Identity
