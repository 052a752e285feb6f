#pragma once

namespace Geartide {

// Marks a popup that stops world time while it is on top (the pause rule asks the popup manager
// for it), so that the world's pause need not know the popup's class.
class IPausingPopup {
public:
    virtual ~IPausingPopup() = default;
};

}  // namespace Geartide
