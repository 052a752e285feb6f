#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/AnimationCurve.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/Rendering/Material.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Configs/Location/LocationTypes.h"

namespace Geartide::Configs {

// How a broken car looks in its bay: the effect asset of each breakage kind, the overheat glows
// of tires and engines, the finish and repairing effects a car keeps loaded, and the ease of the
// drive into the bay.
//   { "_breakageVfxReferences": { "_dictionary": [ { "Key": "EngineSmoke", "Value": "<guid>" } ] },
//     "_tireOverheatMaterial": "Materials/...", "_engineOverheatMaterial": "Materials/...",
//     "_finishVfxReference": "<guid>", "_repairingVfxReference": "<guid>",
//     "_carArriveEase": { "keys": [...] } }
class CarBreakageVfxConfig : public LoadableConfig {
public:
    using AssetReference = Engine::RemoteContent::AssetReference;

    // A material path that names no built-in material is an error.
    void FromJson(const nlohmann::json& json) override;

    // The effect asset of the breakage kind; none when the kind has none.
    const AssetReference* GetVfxReference(BreakageType type) const;
    // Every distinct effect asset, in the order first listed.
    std::vector<AssetReference> GetVfxReferences() const;

    const std::shared_ptr<Engine::Material>& TireOverheatMaterial() const { return _tireOverheatMaterial; }
    const std::shared_ptr<Engine::Material>& EngineOverheatMaterial() const { return _engineOverheatMaterial; }
    const AssetReference& FinishVfxReference() const { return _finishVfxReference; }
    const AssetReference& RepairingVfxReference() const { return _repairingVfxReference; }
    const Engine::AnimationCurve& CarArriveEase() const { return _carArriveEase; }

private:
    Brannock::SerializedDictionary<BreakageType, AssetReference> _breakageVfxReferences;
    std::shared_ptr<Engine::Material> _tireOverheatMaterial;
    std::shared_ptr<Engine::Material> _engineOverheatMaterial;
    AssetReference _finishVfxReference;
    AssetReference _repairingVfxReference;
    Engine::AnimationCurve _carArriveEase = Engine::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace Geartide::Configs
