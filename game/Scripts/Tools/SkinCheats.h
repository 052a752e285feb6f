#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Tools/CheatOptions.h"

namespace Geartide::Tools {

// The skin to wear or own: starts as the worn one and follows every change of skin.
class SkinCheats : public CheatOptions {
public:
    SkinCheats();

    const std::string& SkinId() const { return _skinId; }
    void SetSkinId(std::string id) { _skinId = std::move(id); }
    // Wears SkinId.
    void SetSkin();
    // Adds SkinId to the saved owned skins.
    void UnlockSkin();

private:
    std::string _skinId;
    Engine::ScopedSubscription _skinChanged;
};

}  // namespace Geartide::Tools
