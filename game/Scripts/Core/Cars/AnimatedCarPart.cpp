/*
 * Builds animated car parts from template JSON. Read has the type registry create the class named
 * by the entry, then passes the entry's fields to the virtual ReadFields, where a kind can read
 * more than the shared settings. RegisterAnimatedCarParts has to run before the first Read, or the
 * registry knows none of these names.
 */
#include "Scripts/Core/Cars/AnimatedCarPart.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Cars/CarFields.h"
#include "Scripts/Core/Cars/CrazyGlassAnimationCarPart.h"
#include "Scripts/Core/Cars/RotateOffsetAnimatedCarPart.h"
#include "Scripts/Core/Cars/WipersAnimatedAnimatedCarPart.h"

namespace Geartide {

// A field that is absent keeps its present value; a list that is present replaces the old one
// whole.
void AnimatedCarPart::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    if (auto it = fields.find("_placement"); it != fields.end()) _placement = CarFields::ReadEnum<BreakagePlacement>(*it);
    if (auto it = fields.find("_broken"); it != fields.end()) _broken = CarVfxTransform::ReadList(*it, reader);
    if (auto it = fields.find("_regular"); it != fields.end()) _regular = CarVfxTransform::ReadList(*it, reader);
}

void AnimatedCarPart::RemapReferences(const Engine::ReferenceMap& map) {
    CarVfxTransform::RemapList(_broken, map);
    CarVfxTransform::RemapList(_regular, map);
}

std::unique_ptr<AnimatedCarPart> AnimatedCarPart::Read(const nlohmann::json& entry, Engine::TemplateReader& reader) {
    const std::string type = entry.value("type", std::string());
    auto part = Engine::TypeRegistry::Create<AnimatedCarPart>(type);
    if (!part) {
        reader.LogError("'" + type + "' is no kind of animated car part");
        return nullptr;
    }
    // An entry without "fields" reads an empty object, so the part is still created and keeps its
    // defaults.
    part->ReadFields(entry.value("fields", nlohmann::json::object()), reader);
    return part;
}

// These strings are what templates write as "type", so changing one makes the entries that use it
// unreadable.
void RegisterAnimatedCarParts() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<AnimatedCarPart, RotateOffsetAnimatedCarPart>("RotateOffsetAnimatedCarPart");
    TypeRegistry::Register<AnimatedCarPart, WipersAnimatedAnimatedCarPart>("WipersAnimatedAnimatedCarPart");
    TypeRegistry::Register<AnimatedCarPart, CrazyGlassAnimationCarPart>("CrazyGlassAnimationCarPart");
}

}  // namespace Geartide
