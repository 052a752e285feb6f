/*
 * Breaks a menu path into its parts and takes the last part as the type's bare name, so both
 * methods follow one set of splitting rules.
 */
#include "EngineExtensions/Attributes/AddTypeMenuAttribute.h"

#include <algorithm>
#include <cctype>

namespace Brannock {

std::vector<std::string> AddTypeMenuAttribute::GetSplittedMenuName() const {
    std::vector<std::string> parts;
    bool blank = std::all_of(_menuName.begin(), _menuName.end(),
                             [](unsigned char c) { return std::isspace(c) != 0; });
    // An empty name counts as blank too. A blank part inside a longer path is kept: "A/ /B" gives
    // three parts.
    if (blank) return parts;
    std::string current;
    for (char c : _menuName) {
        if (std::find(Separators.begin(), Separators.end(), c) != Separators.end()) {
            if (!current.empty()) parts.push_back(std::move(current));
            // A moved-from string has no specified content, so it is emptied before collecting the
            // next part.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

std::optional<std::string> AddTypeMenuAttribute::GetTypeNameWithoutPath() const {
    auto parts = GetSplittedMenuName();
    if (parts.empty()) return std::nullopt;
    return parts.back();
}

}  // namespace Brannock
