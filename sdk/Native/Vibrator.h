#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Native {

// The device's description of its system, as the platform gives it (for example
// "Android OS 13 / API-33 (TQ3A.230901.001)"). Settable so a run or a test can stand for another device.
struct Device {
    static const std::string& OperatingSystem();
    static void SetOperatingSystem(std::string description);
    // The platform level the description names; the vibration-effect class exists from 26 on.
    static int ApiLevel();
    static constexpr int EffectsApiLevel = 26;

    // java.util.Locale as far as the game reads it: a language and a country code.
    struct Locale {
        std::string language;
        std::string country;
    };
    // Locale.getDefault(); settable like the description.
    static const Locale& DefaultLocale();
    static void SetDefaultLocale(Locale locale);
    // The locales of the current activity's resource configuration (from API 24), first the
    // preferred one; none when there is no current activity.
    static bool HasCurrentActivity();
    static const std::vector<Locale>& ActivityLocales();
    static void SetActivityLocales(std::vector<Locale> locales);
    static void SetHasCurrentActivity(bool has);
};

// A vibration effect of the platform: a one-shot pulse of an amplitude, or a waveform of timings
// (alternately off and on, in milliseconds) with their amplitudes (0 is off, 1..255, or -1 for the
// device default), repeated from index `repeat` (-1: once). Making one on a device below the effects
// level fails like calling a class the platform does not have; bad arguments fail as the platform's do.
struct VibrationEffect {
    static constexpr int DefaultAmplitude = -1;

    static VibrationEffect CreateOneShot(std::int64_t milliseconds, int amplitude);
    static VibrationEffect CreateWaveform(std::vector<std::int64_t> timings, int repeat);
    static VibrationEffect CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes, int repeat);

    std::vector<std::int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = -1;
};

// What the vibrator was asked to do, in the order asked.
struct VibrationRecord {
    enum class Kind { Plain, Pattern, Effect, Default, Cancel };
    Kind kind = Kind::Plain;
    // Plain: one entry, the length; Pattern and Effect: the timings.
    std::vector<std::int64_t> timings;
    // Effect only; a pattern has no amplitudes.
    std::vector<int> amplitudes;
    int repeat = -1;

    bool operator==(const VibrationRecord&) const = default;
};

// The device vibrator (the system service "vibrator"). Headless, it vibrates nothing: each call is
// kept for the run and written to the log as "[Vibrator] ..." so a person can read what would have
// been felt.
class Vibrator {
public:
    // The system service of the running host.
    static Vibrator& Get();

    // vibrate(long): on for the length at the default amplitude.
    void Vibrate(std::int64_t milliseconds);
    // vibrate(long[], int): the legacy on/off pattern.
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    void Vibrate(const VibrationEffect& effect);
    // The engine's default handheld vibration.
    void VibrateDefault();
    void Cancel();

    const std::vector<VibrationRecord>& Records() const { return _records; }
    void ClearRecords() { _records.clear(); }

private:
    void Record(VibrationRecord record);

    std::vector<VibrationRecord> _records;
};

// "plain 20", "pattern 0,20 repeat -1", "effect 0,20 amplitudes 0,40 repeat -1", "default", "cancel".
std::string ToString(const VibrationRecord& record);

}  // namespace Native
