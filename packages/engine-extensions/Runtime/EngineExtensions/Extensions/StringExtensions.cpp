/*
 * Deletes given substrings from a text, rebuilding it once for each cut.
 */
#include "EngineExtensions/Extensions/StringExtensions.h"

namespace Brannock {

std::string StringExtensions::Cut(std::string text, const std::vector<std::string>& cuts) {
    for (const auto& cut : cuts) {
        // An empty cut would be found at from without moving it forward, and the loop below would
        // never end.
        if (cut.empty()) continue;
        std::string out;
        out.reserve(text.size());
        std::size_t from = 0;
        for (std::size_t at = text.find(cut); at != std::string::npos; at = text.find(cut, from)) {
            out.append(text, from, at - from);
            // Text joined by a removal is not searched again in this pass: cutting "ab" from
            // "aabb" leaves "ab".
            from = at + cut.size();
        }
        out.append(text, from, std::string::npos);
        text = std::move(out);
    }
    return text;
}

}  // namespace Brannock
