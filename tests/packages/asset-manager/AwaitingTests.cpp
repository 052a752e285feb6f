// Awaiting operations: the handler's checks, the stall time-out, the error mapping and resolvers.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetManager/AssetDownloadManager.h"
#include "AssetManager/Assets.h"
#include "AssetManager/AutoRetryErrorResolver.h"
#include "AssetManager/DownloadDependenciesNotFoundException.h"
#include "AssetManager/InternetReachabilityException.h"
#include "AssetManager/InvalidHandleException.h"
#include "AssetManager/LoadHandleExtensions.h"
#include "Engine/Async/TimeoutException.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Time/Time.h"
#include "ProgressLog.h"
#include "support/RemoteContentTestSupport.h"

namespace RemoteContentTests {
namespace {

namespace RC = Engine::RemoteContent;
using Brannock::AssetManagement::Assets;
using Brannock::AssetManagement::AutoRetryErrorResolver;
using Brannock::AssetManagement::DownloadDependenciesNotFoundException;
using Brannock::AssetManagement::ILoadingErrorResolver;
using Brannock::AssetManagement::InternetReachabilityException;
using Brannock::AssetManagement::InvalidHandleException;
using Brannock::AssetManagement::LoadHandleExtensions;
using Brannock::AssetManagement::LoadingErrorResolve;
using RC::ContentSystem;

// Gives null when nothing is found at the address and the first hit when there are several. The
// tests call it after StartHost, when the content system can be asked.
RC::ResourceLocationPtr Locate(const std::string& address) {
    std::vector<RC::ResourceLocationPtr> found;
    ContentSystem::Locator()->Locate(address, std::nullopt, found);
    return found.empty() ? nullptr : found.front();
}

// Tells the type of a task's error by throwing it again. The catch takes classes derived from E
// too, so a true answer for a base class doesn't exclude a more special error.
template <class E>
bool FailedWith(const Engine::Task<void>& task) {
    // An unfinished or successful task answers false. The check has to come first, because
    // rethrow_exception must not be given a null pointer.
    if (!task.IsCompleted() || !task.Exception()) return false;
    try {
        std::rethrow_exception(task.Exception());
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Answers from a script, counting the questions.
struct ScriptedResolver : ILoadingErrorResolver {
    explicit ScriptedResolver(std::vector<LoadingErrorResolve> answers) : answers(std::move(answers)) {}
    Engine::Task<LoadingErrorResolve> GetResolve() override {
        // A question beyond the script makes at() throw, so an empty script also guards against
        // being asked at all. The counter has already moved by then. The answer comes as a
        // finished task, so the resolver itself adds no waiting.
        auto answer = answers.at(static_cast<std::size_t>(asked++));
        return Engine::Task<LoadingErrorResolve>::FromResult(answer);
    }
    std::vector<LoadingErrorResolve> answers;
    int asked = 0;
};

class AwaitingTest : public RemoteContentTest {
protected:
    void SetUp() override {
        // The core bundle is local and loads without the server. The views bundle has to be
        // downloaded, so each test decides through the server how that goes.
        content.AddLocalBundle("core", {{"Location", TemplateTree("Location")}});
        content.AddAsset("Core/Location", "Template", "core", "Location");
        bundle = content.AddRemoteBundle("views", {{"Van", TemplateTree("Van")}}, 2000);
        content.AddAsset("Views/Van", "Template", "views", "Van");
    }
    // The text of the views bundle, kept so that a test can hand it to the server.
    std::string bundle;
};

TEST_F(AwaitingTest, ADoneHandleAnswersWithoutAFrameAndReportsOne) {
    StartHost();
    auto handle = ContentSystem::LoadAssetAsync<Engine::Template>(Locate("Core/Location"));
    // One frame finishes a local load. The handle must be done before the wait starts, since the
    // test is about a wait with nothing left to wait for.
    Frame();
    ASSERT_TRUE(handle.IsDone());
    ProgressLog progress;
    std::vector<std::string> order;
    auto wait = LoadHandleExtensions::Handle(handle)
                    .SetProgress(&progress)
                    .SetOnComplete([&](const std::shared_ptr<Engine::Template>& t) {
                        // Notes how many reports had arrived when the callback ran, so "after 1"
                        // in the expected text proves the order.
                        order.push_back("complete " + t->Name() + " after " + std::to_string(progress.reports.size()));
                    })
                    .WaitAsync();
    // No frame has run since WaitAsync, so the answer came within the call.
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result()->Name(), "Location");
    EXPECT_EQ(progress.reports, std::vector<float>{1.0f});
    EXPECT_EQ(order, std::vector<std::string>{"complete Location after 1"});  // typed: progress first
    EXPECT_TRUE(handle.IsValid());                                            // not released unless asked
    ContentSystem::Release(handle);
}

TEST_F(AwaitingTest, AnInvalidHandleFailsBeforeAnyFrame) {
    StartHost();
    auto handle = ContentSystem::LoadAssetAsync<Engine::Template>(Locate("Core/Location"));
    // A released handle and, below, a default-made one are the two ways of being invalid that are
    // tried here.
    ContentSystem::Release(handle);
    auto typed = LoadHandleExtensions::Handle(handle).WaitAsync();
    auto untyped = LoadHandleExtensions::Handle(RC::AsyncOperationHandle<>()).WaitAsync();
    // FailedWith takes a Task<void>, so the typed wait is checked through IsFaulted and through
    // the exception that Result throws.
    EXPECT_TRUE(typed.IsFaulted());
    EXPECT_TRUE(FailedWith<InvalidHandleException>(untyped));
    EXPECT_THROW(typed.Result(), InvalidHandleException);
}

TEST_F(AwaitingTest, OfflineFailsAtTheFirstPollUnlessTheContentIsDownloaded) {
    // The download can't finish by itself, so the wait below can end only through the reachability
    // check.
    server.Stall("/views.bundle", bundle);
    StartHost();
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto checked = ContentSystem::LoadAssetAsync<Engine::Template>(Locate("Views/Van"));
    // Wraps the typed wait in a Task<void> so that FailedWith can take it. The lambda object is
    // gone after this statement, so its captures may be used only up to the first suspension;
    // checked is read before that.
    auto failed = [&]() -> Engine::Task<void> {
        co_await LoadHandleExtensions::Handle(checked).SetCheckInternetReachability(true).WaitAsync();
    }();
    EXPECT_FALSE(failed.IsCompleted());  // the error reaches the caller a frame later
    EXPECT_FALSE(checked.IsValid());     // but the handle is released at once
    Frame();
    EXPECT_TRUE(FailedWith<InternetReachabilityException>(failed));

    auto cached = ContentSystem::LoadAssetAsync<Engine::Template>(Locate("Core/Location"));
    // The network is still unreachable here. Marking the content as downloaded is what lets the
    // wait pass the check.
    auto goesOn =
        LoadHandleExtensions::Handle(cached).SetCheckInternetReachability(true).SetIsDownloaded(true).WaitAsync();
    host->RunFrames(2);
    ASSERT_TRUE(goesOn.IsCompletedSuccessfully());
    ContentSystem::Release(cached);
}

TEST_F(AwaitingTest, CancellingReleasesTheHandleAndTheErrorComesAFrameLater) {
    server.Stall("/views.bundle", bundle);
    StartHost();
    Engine::CancellationTokenSource source;
    auto handle = ContentSystem::LoadAssetAsync<Engine::Template>(Locate("Views/Van"));
    auto wait = LoadHandleExtensions::Handle(handle).SetCancellationToken(source.Token()).WaitAsync();
    host->RunFrames(2);
    // Cancelling only sets the token. The first frame after it polls, sees it and releases the
    // handle; the second delivers the cancellation to the caller.
    source.Cancel();
    Frame();  // the poll sees the cancellation
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(wait.IsCompleted());
    Frame();
    // The wait ends as cancelled and not as faulted, so callers can tell giving up from a failed
    // load.
    EXPECT_TRUE(wait.IsCanceled());
}

TEST_F(AwaitingTest, A404IsNotFoundA500IsTheSystemsOwnErrorBothAFrameAfterTheFailure) {
    struct Case {
        int status;
        bool notFound;
    };
    for (const Case c : {Case{404, true}, Case{500, false}}) {
        server.Status("/views.bundle", c.status);
        // The host is started anew for each status, after the server has been told what to answer.
        StartHost();
        auto download = ContentSystem::DownloadDependenciesAsync({Locate("Views/Van")});
        int failedAt = -1;
        // Hangs on the download itself and not on the wait, to note the frame in which the
        // operation failed. The start value of -1 shows that it never ran.
        download.Task().Then([&] { failedAt = Engine::Time::FrameCount(); });
        // Here the wait owns the release, which is why the handle is no longer valid once the
        // error arrives.
        auto wait = LoadHandleExtensions::Handle(download).SetReleaseHandle(true).WaitAsync();
        ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }));
        ASSERT_GT(failedAt, 0);
        // Polled in the frame the download failed; released; the caller hears of it one frame on.
        EXPECT_EQ(Engine::Time::FrameCount(), failedAt + 1) << c.status;
        EXPECT_FALSE(download.IsValid());
        if (c.notFound) {
            EXPECT_TRUE(FailedWith<DownloadDependenciesNotFoundException>(wait));
        } else {
            // With 404 the wait gives its own not-found error, while a 500 passes on the error of
            // the content system unchanged.
            ASSERT_TRUE(FailedWith<RC::OperationException>(wait));
            EXPECT_FALSE(FailedWith<RC::RemoteProviderException>(wait));  // the operation's own, not its cause
            auto error = LoadHandleExtensions::GetDownloadError(download);
            EXPECT_FALSE(error);  // gone with the released handle
        }
    }
}

TEST_F(AwaitingTest, GetDownloadErrorFindsTheRemoteErrorDownTheChain) {
    server.Status("/views.bundle", 500);
    StartHost();
    auto load = ContentSystem::LoadAssetAsync<Engine::Template>(Locate("Views/Van"));
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    // The load itself failed only because its bundle did, so the response code sits deeper in the
    // chain. The handle must still be held here: after a release there is no error left to find.
    auto error = LoadHandleExtensions::GetDownloadError(load);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ResponseCode(), 500);
    auto fine = ContentSystem::LoadAssetAsync<Engine::Template>(Locate("Core/Location"));
    Frame();
    // A handle that succeeded gives an empty answer, not an exception.
    EXPECT_FALSE(LoadHandleExtensions::GetDownloadError(fine));
    ContentSystem::Release(load);
    ContentSystem::Release(fine);
}

// The stall rule runs on the steady clock: this test takes about 6.5 s of real time.
TEST_F(AwaitingTest, At150BytesASecondTheDownloadTimesOutFiveSecondsAfterTheFirstPollAt250ItNeverDoes) {
    // At 150 bytes a second 3000 bytes need 20 s, longer than the run below allows, so this
    // download can end only through the time-out. The other needs 1600 / 250 = 6.4 s, which is
    // past the 5 s window as well, yet it must succeed: what counts is the speed, not the total
    // time.
    std::string slow = content.AddRemoteBundle("slow", {{"A", TemplateTree("A")}}, 3000);
    std::string steady = content.AddRemoteBundle("steady", {{"B", TemplateTree("B")}}, 1600);
    content.AddAsset("Slow", "Template", "slow", "A");
    content.AddAsset("Steady", "Template", "steady", "B");
    server.Trickle("/slow.bundle", slow, 150);
    server.Trickle("/steady.bundle", steady, 250);
    StartHost();
    auto& manager = Assets::DownloadManager();
    const auto start = std::chrono::steady_clock::now();
    // Zero stands for not ended yet, so each time is written once, at the first poll that finds
    // its task completed.
    std::chrono::duration<double> slowEnded{}, steadyEnded{};
    auto slowWait = manager.DownloadDependenciesAsync(Locate("Slow"), {}, nullptr);
    auto steadyWait = manager.DownloadDependenciesAsync(Locate("Steady"), {}, nullptr);
    // The condition also takes the times, which is why it looks at both tasks on each poll and
    // doesn't stop at the first that is done.
    ASSERT_TRUE(RunUntil(
        [&] {
            auto now = std::chrono::steady_clock::now() - start;
            if (slowWait.IsCompleted() && slowEnded.count() == 0) slowEnded = now;
            if (steadyWait.IsCompleted() && steadyEnded.count() == 0) steadyEnded = now;
            return slowWait.IsCompleted() && steadyWait.IsCompleted();
        },
        12.0));
    EXPECT_TRUE(FailedWith<Engine::TimeoutException>(slowWait));
    EXPECT_GE(slowEnded.count(), 5.0);
    // The lower bound shows that the window isn't cut short. The upper one leaves 0.8 s for
    // starting the request and for the frames between polls.
    EXPECT_LT(slowEnded.count(), 5.8);
    EXPECT_TRUE(steadyWait.IsCompletedSuccessfully());
    EXPECT_GT(steadyEnded.count(), 5.5);  // it outlived the time-out window
}

TEST(AutoRetryErrorResolver, AnswersRetryAsOftenAsItsCountThenCancelForGood) {
    struct Case {
        std::shared_ptr<AutoRetryErrorResolver> resolver;
        std::vector<LoadingErrorResolve> answers;
    };
    const auto R = LoadingErrorResolve::Retry;
    const auto C = LoadingErrorResolve::Cancel;
    // A count of 2 gives two retries and then cancels, also when asked again. Zero, a negative
    // count and no argument set no limit, so they answer Retry to each question asked here.
    const Case cases[] = {
        {AutoRetryErrorResolver::Create(2), {R, R, C, C}},    {AutoRetryErrorResolver::Create(1), {R, C, C}},
        {AutoRetryErrorResolver::Create(0), {R, R, R, R, R}}, {AutoRetryErrorResolver::Create(-3), {R, R, R}},
        {AutoRetryErrorResolver::Create(), {R, R, R, R, R}},
    };
    // The count lives in the resolver and is used up by asking, so each case brings its own
    // resolver and puts all its questions to that one.
    for (const auto& c : cases) {
        std::vector<LoadingErrorResolve> got;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            auto answer = c.resolver->GetResolve();
            ASSERT_TRUE(answer.IsCompleted());
            got.push_back(answer.Result());
        }
        EXPECT_EQ(got, c.answers);
    }
}

// Uses the same content as AwaitingTest. The separate name groups the tests that go through the
// download manager, where retries, resolvers and loading scopes come in.
class GuardedDownloadTest : public AwaitingTest {};

TEST_F(GuardedDownloadTest, RetryRetryCancelMakesThreeAttemptsEndsCancelledAndRestartsTheBackgroundDownloader) {
    server.Status("/views.bundle", 500);
    StartHost();
    // The first and second failures are answered with Retry and the third with Cancel, which makes
    // the three requests and three questions expected below.
    auto resolver = std::make_shared<ScriptedResolver>(
        std::vector{LoadingErrorResolve::Retry, LoadingErrorResolve::Retry, LoadingErrorResolve::Cancel});
    auto& background = Assets::DownloadManager().BackgroundContentDownloader();
    background.Download().Forget();
    host->RunFrames(2);
    // The downloader holds a token source while its loop runs and none while it is stopped. The
    // tests read its state from that.
    ASSERT_TRUE(background.CancellationTokenSource());
    auto wait = Assets::DownloadManager().DownloadDependenciesAsync(Locate("Views/Van"), {}, nullptr, resolver);
    // Also stops when the download has ended, so a pause that never came fails at the next check
    // and not by running out of time.
    ASSERT_TRUE(RunUntil([&] { return !background.CancellationTokenSource() || wait.IsCompleted(); }));
    EXPECT_FALSE(background.CancellationTokenSource());  // paused while the download runs
    ASSERT_TRUE(Finish(wait));
    // A Cancel from the resolver ends the download as cancelled, and the 500 of the last attempt
    // isn't passed on.
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(server.Requests("/views.bundle"), 3);
    EXPECT_EQ(resolver->asked, 3);
    EXPECT_TRUE(background.CancellationTokenSource());  // the closed scope started it again
}

TEST_F(GuardedDownloadTest, A404EndsAtTheFirstAttemptWhateverTheResolverAndTheCount) {
    server.Status("/views.bundle", 404);
    StartHost();
    // The resolver would say Retry and the call allows five retries. Neither is used, because
    // content that isn't on the server won't appear by asking again.
    auto resolver = std::make_shared<ScriptedResolver>(std::vector{LoadingErrorResolve::Retry});
    auto wait = Assets::DownloadManager().DownloadDependenciesAsync(Locate("Views/Van"), {}, nullptr, resolver, 5);
    ASSERT_TRUE(Finish(wait));
    EXPECT_TRUE(FailedWith<DownloadDependenciesNotFoundException>(wait));
    EXPECT_EQ(server.Requests("/views.bundle"), 1);
    EXPECT_EQ(resolver->asked, 0);
}

TEST_F(GuardedDownloadTest, ARetryCountRetriesAtOnceAndWithoutAResolverTheLastErrorEndsIt) {
    // Two requests fail and the third is served, which stays within the count of three retries.
    server.FailThenServe("/views.bundle", bundle, 2);
    StartHost();
    // An empty script: while the count still has retries left, the resolver must not be asked.
    auto resolver = std::make_shared<ScriptedResolver>(std::vector<LoadingErrorResolve>{});
    auto wait = Assets::DownloadManager().DownloadDependenciesAsync(Locate("Views/Van"), {}, nullptr, resolver, 3);
    ASSERT_TRUE(Finish(wait));
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(server.Requests("/views.bundle"), 3);
    EXPECT_EQ(resolver->asked, 0);

    // Without this the bundle fetched above would be found in the cache and the next download
    // would never reach the server.
    Assets::DownloadManager().ClearCache(Locate("Views/Van"));
    server.Status("/views.bundle", 500);
    auto alone = Assets::DownloadManager().DownloadDependenciesAsync(Locate("Views/Van"), {}, nullptr, nullptr);
    ASSERT_TRUE(Finish(alone));
    EXPECT_TRUE(FailedWith<RC::OperationException>(alone));
    // The server goes on counting: three requests from the first download and one from this. With
    // no resolver and no count there is a single attempt.
    EXPECT_EQ(server.Requests("/views.bundle"), 4);
}

TEST_F(GuardedDownloadTest, CachedContentReportsOneAndTouchesNoScope) {
    server.Serve("/views.bundle", bundle);
    StartHost();
    auto& background = Assets::DownloadManager().BackgroundContentDownloader();
    ProgressLog progress;
    // Core/Location comes from the local bundle, so there is nothing to fetch, yet the caller
    // still gets its one final report.
    auto wait = Assets::DownloadManager().DownloadDependenciesAsync(Locate("Core/Location"), {}, &progress, nullptr);
    ASSERT_TRUE(Finish(wait));
    EXPECT_EQ(progress.reports, std::vector<float>{1.0f});
    EXPECT_FALSE(background.CancellationTokenSource());  // no scope closed, so nothing started
    EXPECT_EQ(server.Requests("/views.bundle"), 0);
}

}  // namespace
}  // namespace RemoteContentTests
