#pragma once

#include <utility>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Core/Cars/AnimatedCarParts.h"
#include "Scripts/Core/Cars/BreakageVfx.h"
#include "Scripts/Core/Cars/CarVfxTransform.h"
#include "World/SceneActor.h"

namespace Geartide {

// The breakages shown on one car while it waits in a bay: opened panels and swinging parts, the
// overheat glow of tires and engines, and an effect per breakage with its sound; fixing a breakage
// closes its parts and bursts its effect. Effect assets are loaded once per breakage and unloaded
// when the car goes.
class CarBreakageAnimationView : public Brannock::SceneActor {
    ENGINE_COMPONENT(CarBreakageAnimationView)

public:
    CarBreakageAnimationView() = default;
    // A copy keeps the template's anchors, renderers and parts, and none of the effects.
    CarBreakageAnimationView(const CarBreakageAnimationView& other);
    ~CarBreakageAnimationView() override;

    // Shows one breakage for a car in a bay of the kind: its parts open, then its effect (when the
    // kind has one) is loaded and played. A Right bay shows the car's left side, any other its right.
    Engine::Task<void> Init(BreakageType breakageType, BreakagePlacement placement, AssetType assetType);
    // Not broken: the parts close, then the effects of the breakage burst. Broken: they play.
    Engine::Task<void> ChangeState(bool isBroken, BreakageType breakageType, BreakagePlacement placement);
    // Destroys every effect and unloads every effect asset once.
    void Clear();

    // The side of the car that shows in a bay of the kind.
    static CarSide SideFor(AssetType assetType);
    // The overheat glow for a tire or the hood on the side; other placements are a std::out_of_range.
    void SetOverHeatMaterial(BreakagePlacement placement, CarSide side);

    AnimatedCarParts& Parts() { return _animatedCarParts; }
    const std::vector<Engine::Ref<BreakageVfx>>& Breakages() const { return _breakages; }

    // Fields: _breakageTransforms (list of {"Key": <anchor name>, "Value": [{_side, _transform}]}),
    // _carMaterials (list of {"Key": <placement>, "Value": [{"Key": <side>, "Value": <renderer ref>}]}),
    // _animatedCarParts ({_animations, _carSide}).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    using Renderers = std::vector<std::pair<CarSide, Engine::Ref<Engine::MeshRenderer>>>;

    std::vector<std::pair<CarBreakageTransformName, std::vector<CarVfxTransform>>> _breakageTransforms;
    std::vector<std::pair<BreakagePlacement, Renderers>> _carMaterials;
    AnimatedCarParts _animatedCarParts;
    std::vector<Engine::Ref<BreakageVfx>> _breakages;
    std::vector<Engine::RemoteContent::AssetReference> _breakagesReferences;
};

}  // namespace Geartide
