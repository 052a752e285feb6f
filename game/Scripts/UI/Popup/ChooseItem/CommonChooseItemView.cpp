/*
 * Gives the common card its look when previewed: a different background sprite and a larger size.
 * The sprites and the multiplier come from the template, and the normal size is noted at creation.
 */
#include "Scripts/UI/Popup/ChooseItem/CommonChooseItemView.h"

#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::ChooseItem {

CommonChooseItemView::~CommonChooseItemView() = default;

void CommonChooseItemView::OnCreated() {
    BaseChooseItemView::OnCreated();
    // Taken before a preview can change the size, as both states are worked out from it.
    if (auto* background = Background()) _initialSize = background->Size();
}

void CommonChooseItemView::Preview(bool value) {
    auto* background = Background();
    if (!background) return;
    auto sprite = _backgrounds.find(value ? StateType::Selected : StateType::Unselected);
    if (sprite != _backgrounds.end()) background->SetSprite(sprite->second);
    // Scaled from the initial size, not the current one, so repeated previews don't add up: a
    // width of 200 with a multiplier of 1.1 gives 220 each time.
    background->SetSize(value ? _initialSize * _sizeMultiplier : _initialSize);
}

void CommonChooseItemView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseChooseItemView::ReadFields(fields, reader);
    reader.Read(fields, "_sizeMultiplier", _sizeMultiplier);
    auto backgrounds = fields.find("_backgrounds");
    if (backgrounds == fields.end() || !backgrounds->is_object()) return;
    for (auto [state, name] : {std::pair{StateType::Selected, "Selected"}, std::pair{StateType::Unselected, "Unselected"}}) {
        std::shared_ptr<Engine::Sprite> sprite;
        // A state whose sprite can't be read gets no new entry, and Preview then changes only the
        // size if the map has none for it.
        if (Engine::SpriteAtlasManager::ReadSprite(*backgrounds, name, reader, sprite)) _backgrounds[state] = std::move(sprite);
    }
}

}  // namespace Geartide::UI::ChooseItem
