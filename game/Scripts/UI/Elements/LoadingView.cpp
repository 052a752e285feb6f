/*
 * Shows loading progress on a bar and steps through a ring of pictures, one step for each
 * SetProgress call. The pictures are looked up by name in the sprite atlases when the fields are
 * read, and the index into them lives as long as the view.
 */
#include "Scripts/UI/Elements/LoadingView.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/Elements/ProgressbarElement.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

LoadingView::~LoadingView() = default;

void LoadingView::SetProgress(float progress) {
    ChangeMechanicSprite();
    if (auto* bar = _progressbar.Get()) bar->SetProgress(progress, false, ProgressDuration);
}

void LoadingView::ChangeMechanicSprite() {
    // Also keeps the modulo below from dividing by zero.
    if (_mechanicSprites.empty()) {
        Engine::Debug::LogError("[LoadingView] No mechanic sprites: the picture cannot change.", this);
        return;
    }
    if (auto* image = _mechanicImage.Get()) image->SetSprite(_mechanicSprites[static_cast<std::size_t>(_spriteIndex)]);
    // Points at the picture for the next call: with three sprites the calls show 0, 1, 2, then 0
    // again. It advances even when there is no image.
    _spriteIndex = (_spriteIndex + 1) % static_cast<int>(_mechanicSprites.size());
}

void LoadingView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_progressbar", _progressbar);
    reader.ReadRef(fields, "_mechanicImage", _mechanicImage);
    if (auto it = fields.find("_mechanicSprites"); it != fields.end() && it->is_array()) {
        _mechanicSprites.clear();
        for (const auto& name : *it) {
            auto sprite = name.is_string() ? Engine::SpriteAtlasManager::GetSprite(name.get<std::string>()) : nullptr;
            // Entries that are not strings or name no sprite are logged and left out, so the list
            // holds no null and the rest keep their order.
            if (!sprite) {
                reader.LogError("field '_mechanicSprites': no sprite " + name.dump());
                continue;
            }
            _mechanicSprites.push_back(std::move(sprite));
        }
    }
}

void LoadingView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_progressbar, _mechanicImage);
}

}  // namespace Geartide
