#pragma once

#include <cstdint>
#include <string>

#include "Engine/Time/DateTime.h"
#include "EngineExtensions/Version/Version.h"

enum class VersionEnvironment : int32_t { Master = 0, Stage = 1, Dev = 2 };

// The build stamp (number, commit, branch, date) written when the build is configured, the
// environment it implies, and the app's version text.
class Version {
public:
    Version() = delete;

    struct Stamp {
        std::string buildNumber;
        std::string commit;
        std::string branch;
        int32_t buildDate = 0;  // Unix seconds
    };

    static constexpr const char* BuildVersionKey = "Game.AppVersion";
    static constexpr const char* ConfigVersionKey = "Game.AppConfig";

    static const std::string& BuildNumber() { return State().stamp.buildNumber; }
    static const std::string& Commit() { return State().stamp.commit; }
    static const std::string& Branch() { return State().stamp.branch; }
    static int32_t BuildDate() { return State().stamp.buildDate; }
    // Master for "master", Stage for "stage", Dev for any other branch.
    static VersionEnvironment Environment() { return State().environment; }
    static Engine::DateTime UnixOrigin() { return Engine::DateTime(1970, 1, 1); }
    // The build date in the general date-and-time form, "MM/dd/yyyy HH:mm:ss".
    static const std::string& BuildDateString() { return State().buildDateString; }

    // The version the app was shipped with.
    static std::string ConfigVersion();
    static std::string CurrentConfigVersion() { return ConfigVersion(); }
    // That text as a version; 0.0.0 when it is none.
    static Brannock::Version CurrentBuildVersion();
    static bool IsMaster() { return Environment() == VersionEnvironment::Master; }
    static bool IsStage() { return Environment() == VersionEnvironment::Stage; }
    // "v. " + version + "(" + build number + ")", outside master followed by the branch and date.
    static std::string VersionIdentifier();
    static Engine::DateTime UnixToDateTime(int64_t seconds) { return UnixOrigin().AddSeconds(static_cast<double>(seconds)); }

    // The previous run's versions from the preferences, "1.0.0" when absent.
    static void Init();
    static const std::string& PreviousConfigVersion() { return State().previousConfigVersion; }
    static const Brannock::Version& PreviousBuildVersion() { return State().previousBuildVersion; }
    // Stores this run's versions as the previous ones.
    static void Updated();
    static void ResetMigration();

    // The stamp this build was made with, unless replaced.
    static Stamp BuiltStamp();
    // Replaces the stamp and what derives from it for the running host (a tool or test that looks
    // at another build).
    static void UseStamp(Stamp stamp);

private:
    struct Data {
        Stamp stamp;
        VersionEnvironment environment = VersionEnvironment::Dev;
        std::string buildDateString;
        std::string previousConfigVersion;
        Brannock::Version previousBuildVersion;
    };
    static Data& State();
    static Data Derive(Stamp stamp);
};
