// Feeds arbitrary bytes to the UI framework's config readers (the recycler, the settings, the rect
// settings): each either refuses the parsed tree with an exception or reads it.

#include <cstdint>

#include "FuzzHost.h"
#include "UIFramework/Configs/RectSettings.h"
#include "UIFramework/Configs/SettingsConfig.h"
#include "UIFramework/Recycler/Recycler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost();  // the readers run as in the game, under a host
    const auto doc = FuzzJson(data, size);
    if (!doc) return 0;
    TryRead([&] { Brannock::UI::Recycler().FromJson(*doc); });
    TryRead([&] { Brannock::UI::SettingsConfig().FromJson(*doc); });
    TryRead([&] { Brannock::UI::RectSettings().FromJson(*doc); });
    return 0;
}
