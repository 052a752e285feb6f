/*
 * Chooses the picture, label and icon of a hiring pad from the kind of staff and the level. Both
 * state setters lead to UpdateView, so the level alone decides between the hire and the training
 * look.
 */
#include "Scripts/Core/Staff/AssistantContentView.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide {

void AssistantContentView::SetUnlockState(int32_t level) { UpdateView(level); }

void AssistantContentView::SetUpgradeState(int32_t level) { UpdateView(level); }

void AssistantContentView::UpdateView(int32_t level) {
    // A kind without an entry in _assistants leaves the renderer's sprite as it is.
    if (Engine::SpriteRenderer* icon = _markerIcon.Get())
        if (auto it = _assistants.find(_assistantType); it != _assistants.end()) icon->SetSprite(it->second);
    // Level 1 shows the kind's name, level 2 the text "Level 2". The config types are registered
    // before the name is looked up.
    if (level < 2) {
        Configs::RegisterConfigTypes();
        Show(Icon::Plus, Configs::ConfigReading::NameOf(_assistantType));
    } else {
        Show(Icon::Arrow, "Level " + std::to_string(level));
    }
}

void AssistantContentView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    IconMarkerContentView::ReadFields(fields, reader);
    // The kinds are keyed by name.
    Configs::RegisterConfigTypes();
    reader.Read(fields, "_assistantType", _assistantType);
    reader.ReadRef(fields, "_markerIcon", _markerIcon);
    Brannock::SerializedDictionary<AgentType, std::string> names;
    // If the field is not read, the pictures already held stay. Otherwise they are replaced as a
    // whole, and a sprite that cannot be found costs only its own entry.
    if (!reader.Read(fields, "_assistants", names)) return;
    _assistants.clear();
    for (const auto& [type, path] : names) {
        auto sprite = Engine::SpriteAtlasManager::GetSprite(path);
        if (!sprite) {
            reader.LogError("field '_assistants': there is no sprite '" + path + "'");
            continue;
        }
        _assistants[type] = std::move(sprite);
    }
}

void AssistantContentView::RemapReferences(const Engine::ReferenceMap& map) {
    IconMarkerContentView::RemapReferences(map);
    map.Remap(_markerIcon);
}

}  // namespace Geartide
