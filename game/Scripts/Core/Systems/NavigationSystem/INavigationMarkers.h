#pragma once

namespace Geartide::Core::Systems {

// The world system behind the in-game page's navigation button, found among the world's systems:
// a press shows the player a purchasable pad he can buy now. Without one in the world there is
// nothing to show.
class INavigationMarkers {
public:
    virtual ~INavigationMarkers() = default;
    virtual void TryShowMarkers() = 0;
};

}  // namespace Geartide::Core::Systems
