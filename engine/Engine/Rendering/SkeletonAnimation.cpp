/*
 * Keeps what plays on a skeleton's tracks in a vector indexed by track number, where an empty
 * optional marks a track nothing was set on. Reading the fields only stores the starting
 * animation; Initialize is what puts it on track 0.
 */
#include "Engine/Rendering/SkeletonAnimation.h"

#include <stdexcept>

#include "Engine/Scene/TemplateReader.h"

namespace Engine {

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::SetAnimation(int track, std::string animation, bool loop) {
    if (track < 0) throw std::out_of_range("A skeleton's track is 0 or above, not " + std::to_string(track) + ".");
    const auto index = static_cast<std::size_t>(track);
    // Setting track 2 on an empty list makes three entries, with 0 and 1 left empty. Growing may
    // move the entries, so a pointer from GetCurrent must not be kept across this call.
    if (_tracks.size() <= index) _tracks.resize(index + 1);
    _tracks[index] = TrackEntry{std::move(animation), loop};
}

const SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return nullptr;
    const auto& entry = _tracks[static_cast<std::size_t>(track)];
    return entry ? &*entry : nullptr;
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (_initialized && !overwrite) return;
    _initialized = true;
    // This also drops whatever SetAnimation put on the tracks before the first Initialize.
    _tracks.clear();
    if (!_startingAnimation.empty()) SetAnimation(0, _startingAnimation, _startingLoop);
}

void SkeletonAnimation::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    reader.Read(fields, "color", _color);
    reader.Read(fields, "enabled", _enabled);
    reader.Read(fields, "animationName", _startingAnimation);
    reader.Read(fields, "loop", _startingLoop);
}

}  // namespace Engine
