#pragma once

namespace Geartide::Core::Tooltips {

// The player character as the tooltip activator sees it: tooltips wait for it to stand still.
class IMovingCharacter {
public:
    virtual ~IMovingCharacter() = default;
    virtual bool IsMoving() const = 0;
};

}  // namespace Geartide::Core::Tooltips
