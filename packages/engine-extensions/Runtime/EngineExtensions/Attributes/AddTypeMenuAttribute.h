#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brannock {

// Puts a type in the editing tools' type menu under a path such as "Actions/Show Popup".
class AddTypeMenuAttribute {
public:
    static constexpr std::array<char, 1> Separators{'/'};

    AddTypeMenuAttribute(std::string menuName, int32_t order) : _menuName(std::move(menuName)), _order(order) {}

    const std::string& MenuName() const { return _menuName; }
    int32_t Order() const { return _order; }

    // The menu name split at every separator, empty parts dropped; empty for a blank name.
    std::vector<std::string> GetSplittedMenuName() const;
    // The last part of the split; nothing when there is none.
    std::optional<std::string> GetTypeNameWithoutPath() const;

private:
    std::string _menuName;
    int32_t _order;
};

}  // namespace Brannock
