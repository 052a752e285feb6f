/*
 * Exercises the opening of a window whose template has to be downloaded first, and what happens
 * when there is no connection. The fixture writes a catalog with one remote bundle and copies the
 * game's own templates next to it; a test then decides whether the server offers the bundle,
 * starts the host and sets the reachability. Opening the popup leads through the download, under a
 * loading overlay, to the window. Without a connection a resolver puts up a message and answers
 * Retry once it is closed. Later tests call the resolver and the download directly to check their
 * answers without a window.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AssetManager/Assets.h"
#include "AssetManager/BackgroundContentLoadingScope.h"
#include "Engine/Network/Network.h"
#include "Scripts/UI/Elements/LoadingTransition.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/MessageBox/BuiltInMessage.h"
#include "Scripts/UI/UIFlow/IRemoteView.h"
#include "Scripts/Utility/AssetManagement/ConnectionLostResolver.h"
#include "Scripts/Utility/AssetManagement/ContentDelivery.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Recycler/Recycler.h"
#include "support/RemoteContentTestSupport.h"
#include "support/WindowsTestSupport.h"

namespace WindowsTests {
namespace {

using Brannock::AssetManagement::LoadingErrorResolve;
using Geartide::BuiltInMessage;
using Geartide::MessageManager;
using Geartide::PopupManager;
using Geartide::Utility::AssetManagement::ConnectionLostResolver;
using Geartide::Utility::AssetManagement::ContentDelivery;

// A popup whose window comes as remote content.
class RemotePopup final : public Flow::BasePopup, public Geartide::IRemoteView {
    ENGINE_COMPONENT(RemotePopup)
};

// Answers Cancel and counts the questions.
class CancellingResolver final : public Brannock::AssetManagement::ILoadingErrorResolver {
public:
    // The answer is ready at once, so the download goes on without a frame having to pass for it.
    Engine::Task<LoadingErrorResolve> GetResolve() override {
        ++asked;
        return Engine::Task<LoadingErrorResolve>::FromResult(LoadingErrorResolve::Cancel);
    }
    int asked = 0;
};

// Reads a file from the game's real content folder. A file that cannot be opened gives an empty
// text and no error.
std::string ReadGameFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(GEARTIDE_CONTENT_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's holders, message and overlay templates over a catalog with one remote window.
class ContentDeliveryTest : public RemoteContentTests::RemoteContentTest {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // SetUp runs for each test but the view is registered once per process: the static is
        // initialised on the first pass and skipped afterwards.
        static const bool registered = [] {
            UIFLOW_REGISTER_VIEW(WindowsTests::RemotePopup);
            return true;
        }();
        (void)registered;
        // The bundle enters the catalog here, but its bytes are just kept. A test that wants the
        // download to succeed has to serve them itself.
        windowBundle = content.AddRemoteBundle(
            "windows", {{"RemotePopup", {{"name", "RemotePopup"}, {"components", {{{"type", "RemotePopup"}}}}}}}, 2000);
        content.AddAsset("Windows/RemotePopup", "Template", "windows", "RemotePopup");
        // The files are copied under the same relative paths, so game code that loads them by path
        // finds them in the test's content. This has to happen before Start loads the window
        // holders.
        for (const char* file : {"UI/WindowsHolders.json", "UI/Windows/ConnectionLostMessage.json",
                                 "Resources/UI/Recycler.json", "Resources/UI/Templates/Blocker.json",
                                 "Resources/UI/Templates/Fade.json", "Resources/UI/Templates/LoadingTransition.json"})
            Write(file, ReadGameFile(file));
    }
    // Reachability is global state and some tests end offline, so it is put back for the next one.
    void TearDown() override { Engine::Network::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork); }

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = content.Path() / relative;
        // An output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Kept apart from SetUp so that a test can serve its bundle before the host starts. The
    // holders are instantiated before a window is opened, and the popup is registered with its
    // catalog address.
    void Start() {
        StartHost();
        Brannock::UI::Recycler::Install(*host);
        Engine::Template::Load("UI/WindowsHolders.json")->Instantiate(nullptr, false);
        PopupManager::RegisterWindow<RemotePopup>(Flow::WindowAssetReference("Windows/RemotePopup", "RemotePopup"));
    }

    static BuiltInMessage* Message() { return MessageManager::GetMessage<BuiltInMessage>(); }
    static void PressTheMessagesButton() {
        // Needs an open message, since the result of Message is used without a check. Tests wait
        // until it exists before pressing.
        Message()->GetSceneObject()->GetTransform()->Find("Button")->GetSceneObject()->GetComponent<Brannock::UI::BaseButton>()->OnClick();
    }

    std::string windowBundle;
};

TEST_F(ContentDeliveryTest, ARemoteWindowIsDownloadedUnderTheLoadingOverlayThenOpens) {
    server.Serve("/windows.bundle", windowBundle);
    Start();
    PopupManager::Open<RemotePopup>();
    // The overlay and the loading scope exist just while the download runs, so they are caught
    // here, before the window opens.
    ASSERT_TRUE(RunUntil([] { return Geartide::LoadingTransition::Instance() != nullptr; }));
    EXPECT_FALSE(Brannock::AssetManagement::BackgroundContentLoadingScope::Counts().empty());

    // Being on top and having a loaded view are separate conditions, and both are awaited. The
    // overlay ends after that in a step of its own, so it gets its own wait.
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsTop<RemotePopup>() && PopupManager::GetPopup<RemotePopup>(); }));
    ASSERT_TRUE(RunUntil([] { return !Geartide::LoadingTransition::Scope::HasCurrentTransition(); }));
    EXPECT_EQ(Geartide::LoadingTransition::Instance(), nullptr);
    EXPECT_TRUE(Brannock::AssetManagement::BackgroundContentLoadingScope::Counts().empty());
    EXPECT_EQ(Message(), nullptr);
}

TEST_F(ContentDeliveryTest, OfflineTheConnectionLostMessageAsksAndClosingItRetries) {
    server.Serve("/windows.bundle", windowBundle);
    Start();
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    PopupManager::Open<RemotePopup>();
    ASSERT_TRUE(RunUntil([] { return Message() != nullptr; }));
    EXPECT_TRUE(MessageManager::IsTop<BuiltInMessage>());
    auto* text = Message()->GetSceneObject()->GetTransform()->Find("Text")->GetSceneObject()->GetComponent<Geartide::MultiText>();
    EXPECT_EQ(text->Value(), "No internet connection.\nCheck your connection and try again.");
    EXPECT_EQ(PopupManager::GetPopup<RemotePopup>(), nullptr);

    // The connection has to be back before the button is pressed, because the retry checks it
    // again and would otherwise ask once more.
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    PressTheMessagesButton();
    ASSERT_TRUE(RunUntil([] { return PopupManager::GetPopup<RemotePopup>() != nullptr; }));
    EXPECT_EQ(MessageManager::TopContext(), nullptr);
    // The context shared by the resolvers is cleared with the message, so a later loss of
    // connection opens a fresh one.
    EXPECT_EQ(ConnectionLostResolver::SharedContext(), nullptr);
}

TEST_F(ContentDeliveryTest, ResolversAskingOfflineShareOneMessageAndAllRetryWhenItCloses) {
    Start();
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    ConnectionLostResolver first;
    ConnectionLostResolver second;
    // Both ask before a frame has run. The second joins the message the first has requested, so
    // the stack holds one entry and one press answers both tasks.
    auto a = first.GetResolve();
    auto b = second.GetResolve();
    host->RunFrames(1);
    EXPECT_EQ(MessageManager::CurrentStrategy().Stack().size(), 1u);
    EXPECT_FALSE(a.IsCompleted());
    EXPECT_FALSE(b.IsCompleted());

    PressTheMessagesButton();
    // The box shrinks away before its close completes.
    host->RunUntil([&] { return a.IsCompleted() && b.IsCompleted(); }, 60);
    ASSERT_TRUE(a.IsCompletedSuccessfully());
    ASSERT_TRUE(b.IsCompletedSuccessfully());
    EXPECT_EQ(a.Result(), LoadingErrorResolve::Retry);
    EXPECT_EQ(b.Result(), LoadingErrorResolve::Retry);
}

TEST_F(ContentDeliveryTest, OnlineTheResolverRetriesAtOnceWithoutAMessage) {
    Start();
    // No frame runs between the call and the check, so the task must come back already completed.
    auto answer = ConnectionLostResolver().GetResolve();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.Result(), LoadingErrorResolve::Retry);
    EXPECT_EQ(MessageManager::TopContext(), nullptr);
}

TEST_F(ContentDeliveryTest, ADownloadWithItsOwnResolverNeverShowsTheMessage) {
    server.Serve("/windows.bundle", windowBundle);
    Start();
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto resolver = std::make_shared<CancellingResolver>();
    auto location = Brannock::AssetManagement::ResourceLocations::Get(std::string("Windows/RemotePopup"));
    auto download = ContentDelivery::DownloadDependenciesAsync(location, {}, nullptr, resolver);
    ASSERT_TRUE(Finish(download));
    // The resolver's Cancel ends the download as a cancelled task. It is asked once, so there is
    // no further attempt after that answer.
    EXPECT_TRUE(download.IsCanceled());
    EXPECT_EQ(resolver->asked, 1);
    EXPECT_EQ(MessageManager::TopContext(), nullptr);
}

// Reports nothing at all, so a report is a fault.
class SilentProgress final : public Brannock::IProgress<float> {
public:
    void Report(float) override { ++reports; }
    int reports = 0;
};

TEST_F(ContentDeliveryTest, NothingButAbsentLocationsEndsAtOnceAndReportsNothing) {
    Start();
    SilentProgress progress;
    // Null locations are skipped. With nothing left to fetch the task is complete on return, and
    // not even a final progress value is reported.
    auto download = ContentDelivery::DownloadDependenciesAsync(std::vector<ContentDelivery::Location>{nullptr, nullptr},
                                                               {}, &progress);
    EXPECT_TRUE(download.IsCompletedSuccessfully());
    EXPECT_EQ(progress.reports, 0);
}

TEST_F(ContentDeliveryTest, AnInvalidReferenceIsWarnedAboutAndNotDownloaded) {
    Start();
    // A default reference points at no asset. The call logs a warning and still completes
    // successfully, so a caller that awaits it carries on.
    auto download = ContentDelivery::DownloadDependenciesAsync(Engine::RemoteContent::AssetReference());
    EXPECT_TRUE(download.IsCompletedSuccessfully());
    EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "Found invalid reference"));
}

}  // namespace
}  // namespace WindowsTests
