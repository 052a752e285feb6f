/*
 * Turns the build stamp into an environment and display texts, and tracks which versions the
 * previous run stored. All of it sits in one state per host, built from the compiled-in stamp on
 * first use. Init must run before Updated, which overwrites the stored versions that Init reads.
 */
#include "Scripts/Version.h"

#include <cstdio>

#include "Engine/Core/Application.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/BuildStamp.h"

namespace {

std::string GeneralDateTime(const Engine::DateTime& moment) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", moment.Month(), moment.Day(), moment.Year(),
                  moment.Hour(), moment.Minute(), moment.Second());
    return text;
}

}  // namespace

Version::Stamp Version::BuiltStamp() {
    return Stamp{GEARTIDE_BUILD_NUMBER, GEARTIDE_BUILD_COMMIT, GEARTIDE_BUILD_BRANCH, GEARTIDE_BUILD_DATE};
}

Version::Data Version::Derive(Stamp stamp) {
    Data data;
    data.environment = stamp.branch == "master"  ? VersionEnvironment::Master
                       : stamp.branch == "stage" ? VersionEnvironment::Stage
                                                 : VersionEnvironment::Dev;
    // The date is counted from the 1970 origin: 86400 gives "01/02/1970 00:00:00".
    data.buildDateString = GeneralDateTime(UnixToDateTime(stamp.buildDate));
    // Moved last, because the branch and date above are still read from the stamp.
    data.stamp = std::move(stamp);
    return data;
}

Version::Data& Version::State() {
    // The previous versions belong to the run that read them, like a replaced stamp.
    struct RunState {
        Data data = Derive(BuiltStamp());
    };
    static Engine::HostLocal<RunState> state;
    return state.Get().data;
}

void Version::UseStamp(Stamp stamp) {
    Data& data = State();
    Data derived = Derive(std::move(stamp));
    // Derive leaves the previous versions blank, so they are carried over or a replaced stamp
    // would lose what Init read.
    derived.previousConfigVersion = data.previousConfigVersion;
    derived.previousBuildVersion = data.previousBuildVersion;
    data = std::move(derived);
}

std::string Version::ConfigVersion() { return Engine::Application::Version(); }

Brannock::Version Version::CurrentBuildVersion() {
    Brannock::Version version;
    Brannock::Version::TryParse(ConfigVersion(), version);
    return version;
}

std::string Version::VersionIdentifier() {
    std::string text = "v. " + ConfigVersion() + "(" + BuildNumber() + ")";
    // Version 1.2.0, build 57 on stage with build date 86400 reads "v. 1.2.0(57) stage 01/02/1970
    // 00:00:00"; on master it stops after the bracket.
    if (!IsMaster()) text += " " + Branch() + " " + BuildDateString();
    return text;
}

void Version::Init() {
    Data& data = State();
    Brannock::Version::TryParse(Engine::PlayerPrefs::GetString(BuildVersionKey, "1.0.0"), data.previousBuildVersion);
    data.previousConfigVersion = Engine::PlayerPrefs::GetString(ConfigVersionKey, "1.0.0");
}

void Version::Updated() {
    Engine::PlayerPrefs::SetString(BuildVersionKey, CurrentBuildVersion().ToString());
    Engine::PlayerPrefs::SetString(ConfigVersionKey, CurrentConfigVersion());
}

// Writes the same values Init falls back to. The previous versions already in memory stay until
// Init runs again.
void Version::ResetMigration() {
    Engine::PlayerPrefs::SetString(BuildVersionKey, "1.0.0");
    Engine::PlayerPrefs::SetString(ConfigVersionKey, "1.0.0");
}
