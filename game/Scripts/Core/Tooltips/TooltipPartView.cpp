/*
 * Hides a tooltip part as it leaves the pool and loads the animation reference that the derived
 * views build on.
 */
#include "Scripts/Core/Tooltips/TooltipPartView.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide::Core::Tooltips {

void TooltipPartView::OnReceived() {
    if (auto* animation = _animation.Get()) animation->Hide();
}

void TooltipPartView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Engine::Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animation", _animation);
}

void TooltipPartView::RemapReferences(const Engine::ReferenceMap& map) {
    Engine::Behaviour::RemapReferences(map);
    // The copy constructor takes over the source's reference, so it has to pass through the map
    // here.
    map.Remap(_animation);
}

}  // namespace Geartide::Core::Tooltips
