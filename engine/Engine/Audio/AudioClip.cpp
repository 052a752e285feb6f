/*
 * Loads clips through Resources and builds them from JSON, taking a missing name from the last
 * part of the path.
 */
#include "Engine/Audio/AudioClip.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Resources.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto clip = Resources::Load<AudioClip>(path);
    if (clip && clip->_name.empty()) clip->_name = std::filesystem::path(path).filename().string();
    return clip;
}

AudioClip AudioClip::FromJson(const nlohmann::json& json) {
    // A missing length throws, while a missing name stays empty for Load to fill in.
    AudioClip clip(json.value("name", std::string()), json.at("length").get<float>());
    if (clip._length < 0) throw std::invalid_argument("a clip's length cannot be negative");
    return clip;
}

}  // namespace Engine
