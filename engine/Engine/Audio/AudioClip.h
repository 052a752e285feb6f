#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// A sound as content: its name and length. Headless, it holds no samples.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}

    // The clip at content/Resources/<path>.json ({"length": seconds}), named after the file; the
    // same object for every load of a path in one run. Null when there is no such file.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // For Resources: {"length": seconds, "name": optional}.
    static AudioClip FromJson(const nlohmann::json& json);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }

private:
    std::string _name;
    float _length = 0;
};

}  // namespace Engine
