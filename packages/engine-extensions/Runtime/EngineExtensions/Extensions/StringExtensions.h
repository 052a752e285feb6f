#pragma once

#include <string>
#include <vector>

namespace Brannock {

class StringExtensions {
public:
    StringExtensions() = delete;

    // Removes every occurrence of each cut string, one cut after another in list order (each pass
    // works on the previous one's result). An empty cut string removes nothing.
    static std::string Cut(std::string text, const std::vector<std::string>& cuts);
};

}  // namespace Brannock
