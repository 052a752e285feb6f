/*
 * Keeps a skin id that the console can edit and applies it only on a button press: SetSkin through
 * the skin service, UnlockSkin through the saved skin data. Editing the id alone changes neither.
 */
#include "Scripts/Tools/SkinCheats.h"

#include <stdexcept>

#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/Data/SkinDataManager.h"
#include "Scripts/Skins/SkinService.h"

namespace Geartide::Tools {

SkinCheats::SkinCheats() {
    // Without a skin service at this moment the id starts empty and follows no changes, though
    // SetSkin looks the service up again.
    if (auto* skins = Services::FindService<SkinService>()) {
        _skinId = skins->SkinId();
        // A change of skin overwrites an id typed in the console. The subscription is a member, so
        // the handler's use of this object ends with it.
        _skinChanged = skins->SkinChanged.Subscribe([this, skins] { _skinId = skins->SkinId(); });
    }
    Engine::DebugConsole::Group group{"SkinCheats", {}, {}};
    group.properties = {{"SkinId", "Skins", "Skin Id", [this] { return _skinId; },
                         [this](const std::string& value) { SetSkinId(value); }}};
    group.buttons = {{"SetSkin", [this] { SetSkin(); }}, {"UnlockSkin", [this] { UnlockSkin(); }}};
    Show(std::move(group));
}

void SkinCheats::SetSkin() {
    auto* skins = Services::FindService<SkinService>();
    if (!skins) throw std::logic_error("no skin service");
    skins->SetSkin(_skinId);
}

void SkinCheats::UnlockSkin() {
    auto* data = Services::FindService<DataService>();
    SkinDataManager* skins = data ? data->Skins() : nullptr;
    if (!skins) throw std::logic_error("no skin data: the data service has not started");
    // Needs only the data service, and does not put the skin on.
    skins->UnlockSkin(_skinId);
}

}  // namespace Geartide::Tools
