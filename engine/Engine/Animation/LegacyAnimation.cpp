/*
 * Looks clips up by name and records which one was last started. ReadFields fills the list through
 * AddClip, and both forms of Play end in the named one, which finds the clip with State, rewinds
 * it and counts the play.
 */
#include "Engine/Animation/LegacyAnimation.h"

#include "Engine/Scene/TemplateReader.h"

namespace Engine {

LegacyAnimation::~LegacyAnimation() = default;

AnimationState* LegacyAnimation::State(const std::string& name) {
    for (auto& state : _states)
        if (state.Name() == name) return &state;
    return nullptr;
}

void LegacyAnimation::AddClip(const std::string& name, float length) {
    // A known name is overwritten in place: speed and normalized time return to 1 and 0, but its
    // position stays, which matters because the front clip is the fallback default.
    if (auto* state = State(name)) {
        *state = AnimationState(name, length);
        return;
    }
    _states.emplace_back(name, length);
}

const std::string& LegacyAnimation::DefaultClip() const {
    static const std::string none;
    if (!_defaultClip.empty()) return _defaultClip;
    return _states.empty() ? none : _states.front().Name();
}

bool LegacyAnimation::Play() { return Play(DefaultClip()); }

bool LegacyAnimation::Play(const std::string& name) {
    auto* state = State(name);
    // With no clips and no default set, DefaultClip gives an empty name that finds nothing here;
    // Playing and the count stay untouched.
    if (!state) return false;
    state->SetNormalizedTime(0);
    _playing = name;
    ++_playCount;
    return true;
}

void LegacyAnimation::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    if (auto clips = fields.find("clips"); clips != fields.end() && clips->is_array()) {
        for (const auto& clip : *clips) {
            if (!clip.is_object() || !clip.contains("name")) {
                reader.LogError("a clip needs a name");
                continue;
            }
            std::string name;
            float length = 0;
            reader.Read(clip, "name", name);
            reader.Read(clip, "length", length);
            AddClip(name, length);
        }
    }
    reader.Read(fields, "clip", _defaultClip);
}

}  // namespace Engine
