/*
 * Turns JSON text or a JSON file into an nlohmann tree, reporting parse and read failures as
 * std::runtime_error with the file's name. ReadJsonFile loads the text and hands it to ParseJson,
 * which has NestsTooDeep scan the brackets before the parser builds anything.
 */
#include "Engine/Core/JsonText.h"

#include <stdexcept>
#include <system_error>

#include "Engine/Core/FileRead.h"

namespace Engine {
namespace {

// The nesting depth of valid JSON text, or of what looks like it: brackets inside strings do not
// count. Stops as soon as the limit is passed.
bool NestsTooDeep(std::string_view text) {
    // Closers without an opener can take this below zero; the parser then rejects the text at the
    // first of them.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash: an escaped quote must not end the string, or
            // brackets after it would be counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With the limit at 256, the 256th open level passes and the 257th returns true.
            if (++depth > MaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, const std::string& fileName) {
    if (NestsTooDeep(text))
        throw std::runtime_error(fileName + " nests arrays and objects deeper than " + std::to_string(MaxJsonDepth) +
                                 " levels.");
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fileName + " is not valid JSON: " + e.what());
    }
}

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& fileName, std::size_t maxBytes) {
    const std::string name = fileName.empty() ? file.string() : fileName;
    std::string text;
    try {
        text = ReadWholeFile(file, maxBytes);
    } catch (const FileTooLargeError& e) {
        throw std::runtime_error(e.Describe(fileName, "bytes it may be"));
    } catch (const std::system_error&) {
        throw std::runtime_error(name + " cannot be read.");
    }
    return ParseJson(text, name);
}

}  // namespace Engine
