#pragma once

namespace Geartide {

// The render layers the game's code names by number; the window holders and the layer settings
// asset are expected to agree with them.
struct LayerHelper {
    static constexpr int UI = 5;
    static constexpr int Core = 7;
    static constexpr int CoreUI = 8;
    static constexpr int Page = 9;
    static constexpr int Popup = 11;
    static constexpr int MessageBox = 13;
    static constexpr int Tutorial = 15;
};

}  // namespace Geartide
