/*
 * Reads the breakage effects from JSON and serves their asset references, either for one breakage
 * kind or as a list without repeats. Materials are loaded during reading, while the effects stay
 * references. A bad material path therefore fails the read at once, whereas an effect with an
 * empty GUID is simply treated as absent by both lookups.
 */
#include "Scripts/Configs/VFX/CarBreakageVfxConfig.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Resources.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Configs {

namespace {
void ReadMaterial(const nlohmann::json& json, const char* key, std::shared_ptr<Engine::Material>& out) {
    auto it = json.find(key);
    // A missing or null key leaves the material as it was, which is a null pointer on a first
    // read.
    if (it == json.end() || it->is_null()) return;
    if (!it->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" must be a material path");
    out = Engine::Resources::Load<Engine::Material>(it->get<std::string>());
    // Turns a failed load into an error that names the path, so a mistyped path does not pass for
    // an omitted material.
    if (!out) throw std::invalid_argument("the material '" + it->get<std::string>() + "' is missing");
}
}  // namespace

void CarBreakageVfxConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "the car breakage effects config");
    RegisterConfigTypes();
    ConfigReading::Read(json, "_breakageVfxReferences", _breakageVfxReferences);
    ReadMaterial(json, "_tireOverheatMaterial", _tireOverheatMaterial);
    ReadMaterial(json, "_engineOverheatMaterial", _engineOverheatMaterial);
    ConfigReading::Read(json, "_finishVfxReference", _finishVfxReference);
    ConfigReading::Read(json, "_repairingVfxReference", _repairingVfxReference);
    ConfigReading::Read(json, "_carArriveEase", _carArriveEase);
}

// Null covers both a kind without an entry and an entry whose GUID is empty, so callers need a
// single test.
const CarBreakageVfxConfig::AssetReference* CarBreakageVfxConfig::GetVfxReference(BreakageType type) const {
    if (!_breakageVfxReferences.ContainsKey(type)) return nullptr;
    const AssetReference& reference = _breakageVfxReferences.Item(type);
    return reference.AssetGUID().empty() ? nullptr : &reference;
}

std::vector<CarBreakageVfxConfig::AssetReference> CarBreakageVfxConfig::GetVfxReferences() const {
    std::vector<AssetReference> references;
    for (const AssetReference& reference : _breakageVfxReferences.Values()) {
        if (reference.AssetGUID().empty()) continue;
        bool seen = false;
        // Repeats are recognized by GUID: entries A, B, A give A, B, which lets two breakage kinds
        // share one effect.
        for (const AssetReference& r : references) seen = seen || r.AssetGUID() == reference.AssetGUID();
        if (!seen) references.push_back(reference);
    }
    return references;
}

}  // namespace Geartide::Configs
