// Content and cache files far over their size limits are refused before their bytes are read: the
// process's peak memory, read from /proc/self/status, hardly moves.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "Engine/Core/FileRead.h"
#include "Engine/RemoteContent/Catalog.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "support/RemoteContentTestSupport.h"

namespace RemoteContentTests {
namespace {

namespace fs = std::filesystem;
namespace RC = Engine::RemoteContent;
using RC::ContentSystem;

// 100 * 2^20 = 104,857,600 bytes, the number that the error messages must contain.
constexpr std::uintmax_t HundredMegabytes = 100u << 20;
// 64 MiB leaves room for what a frame or a log entry allocates, yet stays well below the file
// size, so reading the whole file would break the limit.
constexpr std::int64_t AllowedGrowth = 64 << 20;

// One figure of /proc/self/status in bytes (VmHWM: the peak resident size; VmRSS: the current one).
std::int64_t StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon keeps the key from matching a longer name that starts the same. The file gives
        // its figures in kB, hence the factor 1024; stoll skips the blanks before the number and
        // stops at the unit.
        if (line.rfind(key + ":", 0) == 0) return std::stoll(line.substr(key.size() + 1)) * 1024;
    }
    // No such line, or no /proc to read.
    return -1;
}

// The growth of the peak resident size while work runs: the peak is reset to the current size first.
std::int64_t PeakGrowth(const std::function<void()>& work) {
    // On Linux, writing 5 here resets VmHWM to the current resident size. The temporary stream is
    // closed at the end of the statement, so the reset has happened before the next line reads.
    std::ofstream("/proc/self/clear_refs") << "5";
    // The current size is the right base because the peak has just been set back to it; an older,
    // higher peak would hide the growth.
    const std::int64_t before = StatusBytes("VmRSS");
    work();
    return StatusBytes("VmHWM") - before;
}

// A JSON array of zeros, 100 MB long, written a megabyte at a time.
void WriteHugeJsonArray(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    std::string chunk;
    // 2^19 times the two bytes "0," makes a chunk of exactly 1 MiB.
    for (int i = 0; i < (1 << 19); ++i) chunk += "0,";
    out << '[';
    // Starts at 1 for the opening bracket.
    std::uintmax_t written = 1;
    // The 2 keeps room for the closing "0]". The loop writes 99 chunks, and 1,048,573 blanks then
    // fill the rest, so the file has exactly the wanted size and is still valid JSON: nothing but
    // its size gives a reader cause to refuse it.
    while (written + chunk.size() + 2 <= HundredMegabytes) {
        out << chunk;
        written += chunk.size();
    }
    out << std::string(HundredMegabytes - written - 2, ' ') << "0]";
    ASSERT_TRUE(out.good());
}

class LargeContentFileTest : public RemoteContentTest {
protected:
    // Written once for the whole suite because of its size; the tests share it through hard links.
    static void SetUpTestSuite() {
        original = new TestSupport::TempFolder("huge");
        WriteHugeJsonArray(Huge());
        ASSERT_EQ(fs::file_size(Huge()), HundredMegabytes);
    }
    static void TearDownTestSuite() {
        delete original;
        original = nullptr;
    }
    static fs::path Huge() { return original->Path() / "huge.json"; }

    // The huge file in a place of the content or data folder (a hard link: no second 100 MB).
    static void PlaceHuge(const fs::path& place) {
        fs::create_directories(place.parent_path());
        // create_hard_link fails if the name exists, so an old file is removed first. Both paths
        // must be on the same file system. The link shares its bytes with the original, so writing
        // to place would change the huge file for every later test.
        fs::remove(place);
        fs::create_hard_link(Huge(), place);
    }

    void SetUp() override {
        RemoteContentTest::SetUp();
        content.AddLocalBundle("core", {{"Location", TemplateTree("Location")}});
        content.AddAsset("Core/Location", "Template", "core", "Location");
        // The returned bytes are kept, because the cache test writes them as the cached file and
        // expects their size as the limit in the message.
        remoteBundle = content.AddRemoteBundle("views", {{"Van", TemplateTree("Van")}}, 3000);
        content.AddAsset("Views/Van", "Template", "views", "Van");
    }

    RC::ResourceLocationPtr Location(const std::string& address) {
        std::vector<RC::ResourceLocationPtr> found;
        ContentSystem::Locator()->Locate(address, std::nullopt, found);
        // Null if the address is unknown; the first location if there are several.
        return found.empty() ? nullptr : found.front();
    }

    std::string ErrorsLogged() const {
        std::string all;
        // The loaders that return null give their reason only in the log, so this is how their
        // error text reaches the checks.
        for (const auto& entry : host->LogOfType(Engine::LogType::Error)) all += entry.message + "\n";
        return all;
    }

    static inline TestSupport::TempFolder* original = nullptr;
    std::string remoteBundle;
};

// The control for the tests below: a meter that saw nothing would make every small growth there
// look like a success.
TEST_F(LargeContentFileTest, TheMeterSeesAFileReadWhole) {
    std::int64_t growth = PeakGrowth([] {
        auto bytes = Engine::ReadWholeFile(Huge(), HundredMegabytes);
        EXPECT_EQ(bytes.size(), HundredMegabytes);
    });
    // A tenth is allowed for, as memory that was already resident before the read does not count
    // as growth.
    EXPECT_GE(growth, static_cast<std::int64_t>(HundredMegabytes) * 9 / 10)
        << "the peak read from /proc/self/status did not see a read of 100 MB";
}

TEST_F(LargeContentFileTest, AHundredMegabyteContentFileIsRefusedNamingItAndBothSizes) {
    // Each read brings its error back as text, whether the loader logs it, throws it or stores it
    // in a failed operation. If a load succeeds, the text lacks the path and the size, and the
    // checks fail.
    struct Case {
        const char* what;
        const char* place;  // in the content folder
        std::function<std::string()> read;  // the error it gave
    };
    const Case cases[] = {
        {"a config asset", "Resources/Config/Splash.json",
         [this] {
             EXPECT_EQ(Engine::Resources::Load<nlohmann::json>("Config/Splash"), nullptr);
             return ErrorsLogged();
         }},
        {"a text resource", "Resources/Graph/Progression.yaml",
         [this] {
             EXPECT_EQ(Engine::Resources::LoadText("Graph/Progression.yaml"), nullptr);
             return ErrorsLogged();
         }},
        {"a template", "Templates/Location.json",
         [this] {
             EXPECT_EQ(Engine::Template::Load("Templates/Location"), nullptr);
             return ErrorsLogged();
         }},
        {"a scene", "Scenes/Splash.json",
         [] {
             try {
                 Engine::SceneManager::Current().LoadSceneImmediate("Splash", true);
             } catch (const std::exception& e) {
                 return std::string(e.what());
             }
             return std::string("loaded");
         }},
        {"the content catalog", "RemoteContent/Huge/Catalog.json",
         [this] {
             try {
                 RC::Catalog::Read(content.Path() / "RemoteContent/Huge/Catalog.json");
             } catch (const std::exception& e) {
                 return std::string(e.what());
             }
             return std::string("read");
         }},
        {"a shipped bundle", "RemoteContent/Bundles/core.bundle",
         [this] {
             auto load = ContentSystem::LoadAssetAsync<Engine::Template>(Location("Core/Location"));
             Frame();
             EXPECT_EQ(load.Status(), RC::AsyncOperationStatus::Failed);
             std::string message = FailureText(load.OperationException());
             ContentSystem::Release(load);
             return message;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartHost();
        const fs::path place = content.Path() / c.place;
        // Placed after the host has started, so the start itself never meets the huge file.
        PlaceHuge(place);
        // Drops what the start logged, so that ErrorsLogged() holds only what this case caused.
        host->ClearLog();
        std::string error;
        // Only the load is measured; starting the host and linking the file stay outside.
        const std::int64_t growth = PeakGrowth([&] { error = c.read(); });
        EXPECT_LT(growth, AllowedGrowth) << "the peak grew by " << growth / (1 << 20) << " MB";
        for (const std::string& part : {place.string(), std::to_string(HundredMegabytes) + " bytes, more than the "})
            EXPECT_NE(error.find(part), std::string::npos) << error;
        // Removes only this link, and the original stays for the next case. A file that PlaceHuge
        // replaced does not come back, so a case added after the bundle's cannot count on
        // core.bundle.
        fs::remove(place);
    }
}

TEST_F(LargeContentFileTest, AHundredMegabyteCachedBundleIsRefusedAndDropped) {
    StartHost();
    // The cache holds the bundle at its catalog size when the load starts (so nothing is fetched);
    // by the time it is read, another program has put 100 MB in its place.
    const fs::path cached = host->DataPath() / "RemoteContentCache" / "views.bundle";
    fs::create_directories(cached.parent_path());
    std::ofstream(cached, std::ios::binary) << remoteBundle;
    auto load = ContentSystem::LoadAssetAsync<Engine::Template>(Location("Views/Van"));
    PlaceHuge(cached);
    // The cached file is read during this frame and not when the load is started, which is what
    // lets the swap above come in between.
    const std::int64_t growth = PeakGrowth([&] { Frame(); });
    EXPECT_LT(growth, AllowedGrowth) << "the peak grew by " << growth / (1 << 20) << " MB";
    ASSERT_EQ(load.Status(), RC::AsyncOperationStatus::Failed);
    const std::string message = FailureText(load.OperationException());
    for (const std::string& part : {cached.string(), std::to_string(HundredMegabytes) + " bytes",
                                    "more than the " + std::to_string(remoteBundle.size()) + " bytes"})
        EXPECT_NE(message.find(part), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(cached)) << "a cached file that does not read is dropped";
    // Shows that the right-sized cache file was accepted at the start, and that the refusal did
    // not set off a download within this frame.
    EXPECT_EQ(server.Requests("/views.bundle"), 0);
    ContentSystem::Release(load);
}

}  // namespace
}  // namespace RemoteContentTests
