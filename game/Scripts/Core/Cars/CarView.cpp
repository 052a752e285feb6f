/*
 * Runs the visible car of one visit, from template data to disposal. ReadFields and
 * RemapReferences fill the placements, slots and idle sound; SetAssetType then has to name a left
 * or right bay before anything that depends on the side is called, because GetSide throws until
 * then. SetupBreakdowns switches the parts to the drawn breakages and starts their effects, and
 * ChangePartView later changes one of them. The effects live in a separate view that may be
 * absent, so each use checks for it.
 */
#include "Scripts/Core/Cars/CarView.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Cars/CarFields.h"
#include "Scripts/Core/Cars/CarSounds.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/Sounds/Audio.h"
#include "World/IWorld.h"

namespace Geartide {

// The bay type, the measured size and the audio handle are left at their defaults. A copy
// therefore needs its own SetAssetType, measures itself in OnInit, and does not share a playing
// sound with its source.
CarView::CarView(const CarView& other)
    : IActor(other), SceneActor(other), _collider(other._collider),
      _carBreakageAnimationView(other._carBreakageAnimationView), _placements(other._placements),
      _slots(other._slots), _idleSound(other._idleSound) {}

CarView::~CarView() = default;

Engine::Task<void> CarView::OnInit(Brannock::IWorld& world) {
    if (auto* effects = _carBreakageAnimationView.Get()) world.AddActor(effects).Forget();
    // Without a box collider of its own the view keeps a size of zero.
    if (auto* own = GetComponent<Engine::BoxCollider>()) _size = own->Size();
    co_return;
}

std::vector<BreakagePlacement> CarView::GetPlacements() const {
    std::vector<BreakagePlacement> placements;
    placements.reserve(_placements.size());
    for (const auto& [placement, breakage] : _placements) placements.push_back(placement);
    return placements;
}

CarSide CarView::GetSide() const {
    switch (_assetType) {
        case AssetType::Left:
            return CarSide::Left;
        case AssetType::Right:
            return CarSide::Right;
        default:
            throw std::out_of_range("_assetType");
    }
}

CarBreakage* CarView::FindPlacement(BreakagePlacement placement) {
    // The list is scanned in template order, so with a repeated placement the first entry wins and
    // later ones are not reached.
    for (auto& [key, breakage] : _placements)
        if (key == placement) return &breakage;
    return nullptr;
}

const CarBreakage* CarView::FindPlacement(BreakagePlacement placement) const {
    // The cast only lets both overloads share one search; nothing is modified and the result is
    // const again.
    return const_cast<CarView*>(this)->FindPlacement(placement);
}

BreakageType CarView::GetBreakage(BreakagePlacement placement) const {
    if (placement == BreakagePlacement::None) return BreakageType::None;
    const CarBreakage* breakage = FindPlacement(placement);
    if (!breakage) throw std::out_of_range("the car has no placement " + std::to_string(static_cast<int>(placement)));
    const auto& kinds = breakage->Breakages();
    // This check has to come before the draw, because an empty list has no valid index to return.
    if (kinds.empty()) throw std::out_of_range("the placement lists no breakage");
    return kinds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(kinds.size())))].first;
}

void CarView::SetupBreakdowns(const CarBreakdowns& breakdowns) {
    const CarSide side = GetSide();
    for (auto& [placement, breakage] : _placements) {
        // Null when the visit drew nothing here. A drawn kind that the placement does not list
        // ends the same way, with broken null and the whole placement shown as regular.
        const BreakageType* drawn = breakdowns.Find(placement);
        std::vector<CarParts>* broken = drawn ? breakage.Find(*drawn) : nullptr;
        if (broken) {
            // Only the drawn kind's parts are touched. For a car in a left bay a part of side 1 or
            // 3 is shown broken, while one of side 2 or 4 is set to its regular look.
            for (CarParts& part : *broken) part.ChangeState(Includes(part.Side(), side));
            continue;
        }
        for (auto& [type, parts] : breakage.Breakages())
            for (CarParts& part : parts) part.ChangeState(false);
    }
    CarBreakageAnimationView* effects = _carBreakageAnimationView.Get();
    if (!effects) return;
    // The effects are started without waiting for them, and they get the bay type rather than the
    // CarSide used for the parts.
    for (const auto& [placement, type] : breakdowns) effects->Init(type, placement, _assetType).Forget();
}

void CarView::ChangePartView(BreakagePlacement placement, BreakageType type, bool isBroken) {
    CarBreakage* breakage = FindPlacement(placement);
    if (!breakage) return;
    // This precedes the hood's early return, since the hood depends on the effects alone, and also
    // the check that can throw.
    if (CarBreakageAnimationView* effects = _carBreakageAnimationView.Get())
        effects->ChangeState(false, type, placement).Forget();
    // The hood's look is its opened panel, which the effects close.
    if (placement == BreakagePlacement::Hood) return;
    if (!breakage->Find(type)) throw std::out_of_range("the placement does not list the breakage");
    if (CarParts* part = breakage->GetParts(type, GetSide())) part->ChangeState(isBroken);
}

glm::vec3 CarView::GetSlotPosition(int32_t index) const {
    // A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it just
    // as for an index past the end.
    return _slots.at(static_cast<std::size_t>(index)).GetPosition(GetSide());
}

void CarView::StartIdleSound() {
    _idleAudio = Extensions::AudiClipExtensions::PlaySoundAttached(_idleSound, GetTransform(), true);
}

void CarView::StopIdleSound() {
    _idleAudio.Stop(false);
}

void CarView::Dispose() {
    if (CarBreakageAnimationView* effects = _carBreakageAnimationView.Get()) {
        // The effects are cleared and disposed before the base class disposes the view itself.
        effects->Clear();
        effects->Dispose();
    }
    SceneActor::Dispose();
}

void CarView::OnDestroy() {
    StopIdleSound();
    SceneActor::OnDestroy();
}

void CarView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_collider", _collider);
    reader.ReadRef(fields, "_carBreakageAnimationView", _carBreakageAnimationView);
    if (fields.contains("_placements")) {
        // The list is emptied first so that the template's entries replace earlier ones instead of
        // being appended. A missing field leaves the list as it was.
        _placements.clear();
        CarFields::ForEachPair(fields, "_placements", [&](const nlohmann::json& key, const nlohmann::json& value) {
            CarBreakage breakage;
            breakage.ReadFields(value, reader);
            _placements.emplace_back(CarFields::ReadEnum<BreakagePlacement>(key), std::move(breakage));
        });
    }
    if (auto slots = fields.find("_slots"); slots != fields.end() && slots->is_array()) {
        _slots.clear();
        for (const auto& entry : *slots) _slots.emplace_back().ReadFields(entry, reader);
    }
    if (auto sound = fields.find("_idleSound"); sound != fields.end()) _idleSound = CarSounds::Read(*sound);
}

void CarView::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_collider, _carBreakageAnimationView);
    // Placements and slots hold references of their own, so they have to be remapped along with
    // the two direct ones.
    for (auto& [placement, breakage] : _placements) breakage.RemapReferences(map);
    for (BreakageSlots& slots : _slots) slots.RemapReferences(map);
}

}  // namespace Geartide
