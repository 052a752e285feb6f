// The build stamp's environment and texts, the previous-run versions, and currency amount texts.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Version.h"
#include "support/EngineTest.h"

namespace {

// The application version is global, so TearDown puts it back to 1.0.0 for the tests that follow.
class VersionTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { host.BootEmpty(); }
    void TearDown() override { Engine::Application::SetVersion("1.0.0"); }
};

TEST_F(VersionTest, TheBuildKnowsItsStamp) {
    const Version::Stamp built = Version::BuiltStamp();
    EXPECT_FALSE(built.commit.empty());
    EXPECT_FALSE(built.branch.empty());
    EXPECT_GT(built.buildDate, 1'600'000'000);  // configured after 2020
    EXPECT_EQ(Version::Commit(), built.commit);
    // Converting to a date and back must lose nothing, down to the second.
    EXPECT_EQ(Version::UnixToDateTime(built.buildDate).ToUnixSeconds(), built.buildDate);
}

// A stamp holds the build number, commit, branch and build date in Unix seconds. The stage
// identifier shows all but the commit, the master one stops after the number, and a branch such as
// feature/pools counts as Dev.
TEST_F(VersionTest, TheBranchGivesTheEnvironmentAndTheIdentifier) {
    Engine::Application::SetVersion("2.3.4");
    // 2024-02-29 13:05:09 UTC
    Version::UseStamp({"57", "abc123", "stage", 1709211909});
    EXPECT_TRUE(Version::IsStage());
    EXPECT_FALSE(Version::IsMaster());
    EXPECT_EQ(Version::BuildDateString(), "02/29/2024 13:05:09");
    EXPECT_EQ(Version::VersionIdentifier(), "v. 2.3.4(57) stage 02/29/2024 13:05:09");
    Version::UseStamp({"58", "abc124", "master", 0});
    EXPECT_EQ(Version::Environment(), VersionEnvironment::Master);
    EXPECT_EQ(Version::VersionIdentifier(), "v. 2.3.4(58)");
    // A date of zero is still formatted, as the start of the Unix epoch.
    EXPECT_EQ(Version::BuildDateString(), "01/01/1970 00:00:00");
    Version::UseStamp({"59", "abc125", "feature/pools", 0});
    EXPECT_EQ(Version::Environment(), VersionEnvironment::Dev);
}

TEST_F(VersionTest, TheCurrentBuildVersionIsTheAppVersionOrNothing) {
    Engine::Application::SetVersion("3.1.2");
    EXPECT_EQ(Version::CurrentBuildVersion(), Brannock::Version(3, 1, 2));
    Engine::Application::SetVersion("release");
    // A version text that is not a number gives 0.0.0 instead of failing, while ConfigVersion
    // hands the text back unchanged.
    EXPECT_EQ(Version::CurrentBuildVersion(), Brannock::Version(0, 0, 0));
    EXPECT_EQ(Version::ConfigVersion(), "release");
}

// Init reads the stored versions and Updated writes the current one under both keys, so a new
// version is seen as the previous one only after Updated and another Init.
TEST_F(VersionTest, ThePreviousVersionsComeFromThePreferences) {
    Version::Init();
    EXPECT_EQ(Version::PreviousBuildVersion(), Brannock::Version(1, 0, 0));
    EXPECT_EQ(Version::PreviousConfigVersion(), "1.0.0");
    Engine::Application::SetVersion("2.5.1");
    Version::Updated();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Version::BuildVersionKey), "2.5.1");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Version::ConfigVersionKey), "2.5.1");
    Version::Init();
    EXPECT_EQ(Version::PreviousBuildVersion(), Brannock::Version(2, 5, 1));
    Version::ResetMigration();
    Version::Init();
    // The application is still at 2.5.1 here, so the 1.0.0 is a fixed default for missing
    // preferences and not the current version.
    EXPECT_EQ(Version::PreviousConfigVersion(), "1.0.0");
}

// From 100000 on, the amount is cut to whole thousands and never rounded up: 100999 gives 100k.
// Smaller amounts, zero and negative five keep their digits.
TEST(CurrencyAmountTexts, WholeThousandsFromAHundredThousand) {
    struct Case {
        int amount;
        const char* text;
    };
    for (const auto& c : {Case{99999, "99999"}, Case{100000, "100k"}, Case{100999, "100k"}, Case{123456, "123k"},
                          Case{-5, "-5"}, Case{0, "0"}})
        EXPECT_EQ(Geartide::CurrencyExtensions::GetCurrencyAmountDisplayText(c.amount), c.text);
}

}  // namespace
