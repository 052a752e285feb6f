/*
 * Runs the visible life of a car's breakages. Init adds the overheat material, opens the parts,
 * preloads and creates the effect, then hands over to ChangeState, which finds effects by breakage
 * type and placement and plays them broken or repaired. Both methods are coroutines that can
 * outlive the car, so they test a Ref to themselves after waiting and before touching members
 * again. Init fills the lists of effects and asset references, and Clear empties them.
 */
#include "Scripts/Core/Cars/CarBreakageAnimationView.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Object.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/VFX/CarBreakageVfxConfig.h"
#include "Scripts/Core/Cars/CarFields.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

// The effect and reference lists are left out on purpose: a copy holding them would destroy the
// source's effects and unload its assets in its own Clear.
CarBreakageAnimationView::CarBreakageAnimationView(const CarBreakageAnimationView& other)
    : IActor(other), SceneActor(other), _breakageTransforms(other._breakageTransforms),
      _carMaterials(other._carMaterials), _animatedCarParts(other._animatedCarParts) {}

CarBreakageAnimationView::~CarBreakageAnimationView() = default;

CarSide CarBreakageAnimationView::SideFor(AssetType assetType) {
    return assetType == AssetType::Right ? CarSide::Left : CarSide::Right;
}

Engine::Task<void> CarBreakageAnimationView::Init(BreakageType breakageType, BreakagePlacement placement,
                                                  AssetType assetType) {
    const CarSide carSide = SideFor(assetType);
    // Only these two kinds add a material. It happens ahead of the first wait, so the glow does
    // not depend on the parts opening or on an effect being configured.
    if (breakageType == BreakageType::OverheatTire || breakageType == BreakageType::EngineOverheat)
        SetOverHeatMaterial(placement, carSide);

    // The car may go while its parts open or its effect loads.
    Engine::Ref<CarBreakageAnimationView> self(this);
    _animatedCarParts.SetCarSide(carSide);
    co_await _animatedCarParts.PlayOpen(placement);
    if (!self) co_return;

    auto* configs = Tools::Services::Get<ConfigsService>();
    auto config = configs ? configs->Get<Configs::CarBreakageVfxConfig>() : nullptr;
    const auto* found = config ? config->GetVfxReference(breakageType) : nullptr;
    // A kind without a configured effect ends here, with its parts already open and nothing
    // recorded for Clear.
    if (!found) co_return;
    const Engine::RemoteContent::AssetReference reference = *found;
    auto* loads = Tools::Services::Get<LoadService>();
    if (!loads) co_return;
    std::vector<Engine::RemoteContent::AssetReference> batch{reference};
    co_await loads->Preload(std::move(batch));
    if (!self) co_return;
    // References are compared by asset GUID, so two breakages that use the same effect, say on the
    // front and the rear tire, leave one entry here but two effects in _breakages.
    const bool known = std::any_of(_breakagesReferences.begin(), _breakagesReferences.end(),
                                   [&](const auto& r) { return r.AssetGUID() == reference.AssetGUID(); });
    if (!known) _breakagesReferences.push_back(reference);

    BreakageVfx* vfx = loads->Instantiate<BreakageVfx>(reference);
    if (!vfx) co_return;
    vfx->GetTransform()->SetParent(GetTransform());
    vfx->GetTransform()->SetPosition(GetTransform()->Position());

    // The effect gets one transform per anchor name, picked for the visible side. Every name
    // listed on the car must have one for that side, otherwise Init throws; a car with no names
    // passes an empty list.
    BreakageVfx::Anchors anchors;
    for (const auto& [name, transforms] : _breakageTransforms) {
        const CarVfxTransform* anchor = CarVfxTransform::FirstFor(transforms, carSide);
        if (!anchor || !anchor->Transform()) throw std::out_of_range("the car has no anchor for its side");
        anchors.emplace_back(name, anchor->Transform());
    }
    vfx->Init(anchors, breakageType, placement, assetType);
    // The effect must be in the list before ChangeState runs, because that method searches the
    // list for what to play.
    _breakages.emplace_back(vfx);
    co_await ChangeState(true, breakageType, placement);
}

Engine::Task<void> CarBreakageAnimationView::ChangeState(bool isBroken, BreakageType breakageType,
                                                         BreakagePlacement placement) {
    Engine::Ref<CarBreakageAnimationView> self(this);
    // A repair waits for the parts to close before the effect changes. With isBroken true nothing
    // is awaited, so the effect plays at once.
    if (!isBroken) {
        co_await _animatedCarParts.PlayClose(placement);
        if (!self) co_return;
    }
    for (const auto& effect : _breakages) {
        BreakageVfx* vfx = effect.Get();
        // Both type and placement must match: repairing the front tire leaves an effect of the
        // same type on the rear tire alone. Refs whose effect is already gone are skipped.
        if (!vfx || vfx->Type() != breakageType || vfx->Placement() != placement) continue;
        if (isBroken) {
            vfx->PlayBroken();
        } else {
            vfx->PlayRepair();
        }
    }
}

void CarBreakageAnimationView::SetOverHeatMaterial(BreakagePlacement placement, CarSide side) {
    const bool tire = placement == BreakagePlacement::FrontTire || placement == BreakagePlacement::RearTire;
    // The placement is checked before the lookup, so an unsupported one throws even if the car
    // lists no renderers for it, while a supported one without renderers is ignored.
    if (!tire && placement != BreakagePlacement::Hood) throw std::out_of_range("placement");
    auto entry = std::find_if(_carMaterials.begin(), _carMaterials.end(),
                              [&](const auto& e) { return e.first == placement; });
    if (entry == _carMaterials.end()) return;
    for (const auto& [rendererSide, renderer] : entry->second) {
        // Only the first renderer that includes the side is used; every path after this line
        // returns, so later matches are not tried.
        if (!Includes(rendererSide, side)) continue;
        Engine::MeshRenderer* target = renderer.Get();
        if (!target) return;
        auto* configs = Tools::Services::Get<ConfigsService>();
        auto config = configs ? configs->Get<Configs::CarBreakageVfxConfig>() : nullptr;
        std::shared_ptr<Engine::Material> material;
        if (config) material = tire ? config->TireOverheatMaterial() : config->EngineOverheatMaterial();
        if (!material) return;
        // The glow goes on top of the existing materials: a renderer with two ends up with three.
        // It is a new Material made from the configured one, so this renderer does not share the
        // config's instance.
        auto materials = target->SharedMaterials();
        materials.push_back(std::make_shared<Engine::Material>(*material));
        target->SetSharedMaterials(std::move(materials));
        return;
    }
}

void CarBreakageAnimationView::Clear() {
    // The effects are destroyed before the assets they were made from are unloaded. Emptying both
    // lists afterwards makes a second call do nothing.
    for (const auto& effect : _breakages)
        if (BreakageVfx* vfx = effect.Get()) Engine::Object::Destroy(vfx->GetSceneObject());
    if (auto* loads = Tools::Services::Get<LoadService>(); loads && !_breakagesReferences.empty())
        loads->Unload(_breakagesReferences);
    _breakages.clear();
    _breakagesReferences.clear();
}

void CarBreakageAnimationView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    // A field missing from the template keeps its present value; one that is there replaces the
    // old list instead of adding to it.
    if (fields.contains("_breakageTransforms")) {
        _breakageTransforms.clear();
        CarFields::ForEachPair(fields, "_breakageTransforms", [&](const nlohmann::json& key, const nlohmann::json& value) {
            _breakageTransforms.emplace_back(CarFields::ReadEnum<CarBreakageTransformName>(key),
                                             CarVfxTransform::ReadList(value, reader));
        });
    }
    if (fields.contains("_carMaterials")) {
        _carMaterials.clear();
        CarFields::ForEachPair(fields, "_carMaterials", [&](const nlohmann::json& key, const nlohmann::json& value) {
            Renderers renderers;
            // ForEachPair looks a list up by field name, so the bare inner list is wrapped in an
            // object under a temporary name.
            const nlohmann::json holder{{"list", value}};
            CarFields::ForEachPair(holder, "list", [&](const nlohmann::json& side, const nlohmann::json& renderer) {
                renderers.emplace_back(CarFields::ReadEnum<CarSide>(side),
                                       renderer.is_null() ? Engine::Ref<Engine::MeshRenderer>()
                                                          : reader.Resolve<Engine::MeshRenderer>(renderer));
            });
            _carMaterials.emplace_back(CarFields::ReadEnum<BreakagePlacement>(key), std::move(renderers));
        });
    }
    if (auto parts = fields.find("_animatedCarParts"); parts != fields.end() && parts->is_object())
        _animatedCarParts.ReadFields(*parts, reader);
}

void CarBreakageAnimationView::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    // The effects need no remapping, since a copy starts without any.
    for (auto& [name, transforms] : _breakageTransforms) CarVfxTransform::RemapList(transforms, map);
    for (auto& [placement, renderers] : _carMaterials)
        for (auto& [side, renderer] : renderers) map.Remap(renderer);
    _animatedCarParts.RemapReferences(map);
}

}  // namespace Geartide
