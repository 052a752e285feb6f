#pragma once

#include <string>

namespace Engine {

// A text file among the built-in resources (a YAML document, say), read whole.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : _name(std::move(name)), _text(std::move(text)) {}

    // The file's name without its folder and extension.
    const std::string& Name() const { return _name; }
    const std::string& Text() const { return _text; }

private:
    std::string _name;
    std::string _text;
};

}  // namespace Engine
