/*
 * Fills a purchase pad's icon and label according to whether the pad unlocks or upgrades
 * something. Each concrete view picks an icon and a text and hands both to the shared Show, which
 * skips an element that is not set.
 */
#include "Scripts/Core/Markers/Purchasable/MarkerContentView.h"

#include <nlohmann/json.hpp>

#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide {

void IconMarkerContentView::Show(Icon icon, const std::string& label) {
    if (Engine::SpriteRenderer* renderer = _iconUpgrade.Get())
        renderer->SetSprite(icon == Icon::Plus ? _spritePlus : _spriteArrow);
    if (MultiText* text = _label.Get()) text->SetValue(label);
}

void IconMarkerContentView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    MarkerContentView::ReadFields(fields, reader);
    reader.ReadRef(fields, "_iconUpgrade", _iconUpgrade);
    reader.ReadRef(fields, "_label", _label);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_spritePlus", reader, _spritePlus);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_spriteArrow", reader, _spriteArrow);
}

void IconMarkerContentView::RemapReferences(const Engine::ReferenceMap& map) {
    // A new component reference has to be added here as well as in ReadFields; the sprites are
    // shared pointers and take no part in remapping.
    MarkerContentView::RemapReferences(map);
    map.Remap(_iconUpgrade, _label);
}

void BoxMarkerContentView::SetUnlockState(int32_t) { Show(Icon::Plus, "Repair Box"); }

// The level goes into the text as it is, so 3 reads "Level 3".
void BoxMarkerContentView::SetUpgradeState(int32_t level) { Show(Icon::Arrow, "Level " + std::to_string(level)); }

void ReceptionContentView::SetUnlockState(int32_t) { Show(Icon::Arrow, "+Manager"); }

void ReceptionContentView::SetUpgradeState(int32_t) { Show(Icon::Plus, "+Manager"); }

}  // namespace Geartide
