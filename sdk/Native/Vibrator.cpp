/*
 * Imitates a device's vibration interface without hardware: requests become records that are
 * logged and kept in order. The VibrationEffect factories check their arguments and the API level,
 * which is parsed from the operating system text in the device state. The Vibrator overloads then
 * turn an effect, a pattern or a plain duration into a VibrationRecord, and all of them end in
 * Record. Device state and vibrator are separate host-local objects, so changing the device leaves
 * the recorded history alone.
 */
#include "Native/Vibrator.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"

namespace Native {

namespace {

// The starting values describe a device with an activity and US English locales; the Device
// setters replace them one at a time.
struct DeviceState {
    std::string operatingSystem = "Android OS 13 / API-33 (TQ3A.230901.001)";
    Device::Locale defaultLocale{"en", "US"};
    std::vector<Device::Locale> activityLocales{{"en", "US"}};
    bool hasActivity = true;
};
Engine::HostLocal<DeviceState> s_device;
Engine::HostLocal<Vibrator> s_vibrator;

// Called first in the factories, so on an older device this error comes before any complaint about
// arguments.
void RequireEffects() {
    if (Device::ApiLevel() < Device::EffectsApiLevel)
        throw std::logic_error("android.os.VibrationEffect is not available on this device.");
}

// Repeat is -1 for no repetition or the index to repeat from: three timings allow -1 to 2, an
// empty list allows just -1.
void CheckTimings(const std::vector<std::int64_t>& timings, int repeat) {
    for (std::int64_t t : timings)
        if (t < 0) throw std::invalid_argument("Timings must all be non-negative.");
    // The cast keeps the comparison signed; against an unsigned size, -1 would turn into a huge
    // number and be refused.
    if (repeat < -1 || repeat >= static_cast<int>(timings.size()))
        throw std::out_of_range("Repeat index must be -1 or an index into the timings.");
}

std::string Join(const auto& values) {
    std::string text;
    for (const auto& v : values) {
        // Empty text can serve as the test for the first element because std::to_string never
        // returns an empty string. {0, 100, 50} becomes "0,100,50".
        if (!text.empty()) text += ',';
        text += std::to_string(v);
    }
    return text;
}

}  // namespace

const std::string& Device::OperatingSystem() { return s_device.Get().operatingSystem; }
const Device::Locale& Device::DefaultLocale() { return s_device.Get().defaultLocale; }
void Device::SetDefaultLocale(Locale locale) { s_device.Get().defaultLocale = std::move(locale); }
bool Device::HasCurrentActivity() { return s_device.Get().hasActivity; }
const std::vector<Device::Locale>& Device::ActivityLocales() { return s_device.Get().activityLocales; }
void Device::SetActivityLocales(std::vector<Locale> locales) { s_device.Get().activityLocales = std::move(locales); }
void Device::SetHasCurrentActivity(bool has) { s_device.Get().hasActivity = has; }
void Device::SetOperatingSystem(std::string description) { s_device.Get().operatingSystem = std::move(description); }

// Reads up to three digits after the first dash: "Android OS 13 / API-33 (..." gives 3, then 3 *
// 10 + 3 = 33, and stops at the space. Text without a dash, or without a digit right after it,
// gives 0. Nothing is cached, so SetOperatingSystem takes effect at the next call.
int Device::ApiLevel() {
    const std::string& text = OperatingSystem();
    const auto dash = text.find('-');
    if (dash == std::string::npos) return 0;
    int level = 0;
    for (std::size_t i = dash + 1; i < text.size() && i <= dash + 3; ++i) {
        // The cast is needed because std::isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) break;
        level = level * 10 + (text[i] - '0');
    }
    return level;
}

VibrationEffect VibrationEffect::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    RequireEffects();
    if (milliseconds <= 0) throw std::invalid_argument("Timing must be greater than 0.");
    // Zero is refused here, while a waveform accepts it as a silent step.
    if (amplitude != DefaultAmplitude && (amplitude < 1 || amplitude > 255))
        throw std::invalid_argument("Amplitude must either be DEFAULT_AMPLITUDE, or between 1 and 255 inclusive.");
    // A one-shot is stored as a waveform of a single step that does not repeat, so Vibrate handles
    // both alike.
    return {{milliseconds}, {amplitude}, -1};
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<std::int64_t> timings, int repeat) {
    // Off, on, off, on...: the amplitudes follow from the places.
    std::vector<int> amplitudes(timings.size());
    // Even places are pauses and odd places vibrate: timings {0, 100, 50, 200} start at once, run
    // 100 ms, rest 50 ms and run 200 ms.
    for (std::size_t i = 0; i < amplitudes.size(); ++i) amplitudes[i] = i % 2 == 0 ? 0 : DefaultAmplitude;
    return CreateWaveform(std::move(timings), std::move(amplitudes), repeat);
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes,
                                                int repeat) {
    RequireEffects();
    // Checked before the values, since the two lists are read in parallel: amplitude i belongs to
    // timing i.
    if (timings.size() != amplitudes.size())
        throw std::invalid_argument("Timing and amplitude arrays must be of equal length.");
    CheckTimings(timings, repeat);
    for (int a : amplitudes)
        if (a != DefaultAmplitude && (a < 0 || a > 255))
            throw std::invalid_argument("Amplitudes must either be DEFAULT_AMPLITUDE or between 0 and 255 inclusive.");
    return {std::move(timings), std::move(amplitudes), repeat};
}

Vibrator& Vibrator::Get() { return s_vibrator.Get(); }

void Vibrator::Vibrate(std::int64_t milliseconds) {
    Record({VibrationRecord::Kind::Plain, {milliseconds}, {}, -1});
}

// Patterns are checked like waveforms but need no particular API level, as no VibrationEffect is
// involved.
void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    CheckTimings(pattern, repeat);
    Record({VibrationRecord::Kind::Pattern, pattern, {}, repeat});
}

// Copies the effect's fields as they are; the argument checks took place in the factories.
void Vibrator::Vibrate(const VibrationEffect& effect) {
    Record({VibrationRecord::Kind::Effect, effect.timings, effect.amplitudes, effect.repeat});
}

void Vibrator::VibrateDefault() { Record({VibrationRecord::Kind::Default, {}, {}, -1}); }

// Cancelling adds a record of its own and leaves the earlier ones in place.
void Vibrator::Cancel() { Record({VibrationRecord::Kind::Cancel, {}, {}, -1}); }

void Vibrator::Record(VibrationRecord record) {
    // Logging has to come first, because the next line moves the record's contents away.
    Engine::Debug::Log("[Vibrator] " + ToString(record));
    _records.push_back(std::move(record));
}

// Gives the compact text used in the log, for example "pattern 0,100,50 repeat -1". The kind
// decides which fields appear, so a plain vibration shows no repeat.
std::string ToString(const VibrationRecord& r) {
    switch (r.kind) {
        // Appended in turn: a literal before a temporary string, inlined, trips GCC's overlap warning.
        case VibrationRecord::Kind::Plain: return std::string("plain ").append(Join(r.timings));
        case VibrationRecord::Kind::Pattern:
            return std::string("pattern ").append(Join(r.timings)).append(" repeat ").append(std::to_string(r.repeat));
        case VibrationRecord::Kind::Effect:
            return std::string("effect ")
                .append(Join(r.timings))
                .append(" amplitudes ")
                .append(Join(r.amplitudes))
                .append(" repeat ")
                .append(std::to_string(r.repeat));
        case VibrationRecord::Kind::Default: return "default";
        case VibrationRecord::Kind::Cancel: return "cancel";
    }
    // Reached just for a value outside the listed kinds; the result is then an empty string.
    return {};
}

}  // namespace Native
