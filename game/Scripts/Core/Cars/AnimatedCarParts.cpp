/*
 * Owns a car's animated parts and plays those of one placement together. The play methods pick
 * parts by placement, pass each the current car side and wait for the whole group. The side
 * therefore has to be set before playing, since a play already started keeps the one it was given.
 */
#include "Scripts/Core/Cars/AnimatedCarParts.h"

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Cars/CarFields.h"

namespace Geartide {

// The parts are held by unique_ptr, so a copy needs a Clone of each one; the two cars then share
// no part.
AnimatedCarParts::AnimatedCarParts(const AnimatedCarParts& other) : _carSide(other._carSide) {
    for (const auto& animation : other._animations) _animations.push_back(animation->Clone());
}

AnimatedCarParts& AnimatedCarParts::operator=(const AnimatedCarParts& other) {
    // The copy is built first and then moved in, so a Clone that throws leaves this object as it
    // was.
    if (this != &other) *this = AnimatedCarParts(other);
    return *this;
}

Engine::Task<void> AnimatedCarParts::PlayOpen(BreakagePlacement placement) {
    std::vector<Engine::Task<void>> plays;
    for (const auto& animation : _animations)
        if (animation->Placement() == placement) plays.push_back(animation->PlayStart(_carSide));
    co_await Engine::Tasks::WhenAll(plays);
}

Engine::Task<void> AnimatedCarParts::PlayClose(BreakagePlacement placement) {
    std::vector<Engine::Task<void>> plays;
    for (const auto& animation : _animations)
        if (animation->Placement() == placement) plays.push_back(animation->PlayEnd(_carSide));
    co_await Engine::Tasks::WhenAll(plays);
}

Engine::Task<void> AnimatedCarParts::ChangePartStateAnimated(bool isBroken, BreakagePlacement placement) {
    return isBroken ? PlayOpen(placement) : PlayClose(placement);
}

void AnimatedCarParts::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    if (auto side = fields.find("_carSide"); side != fields.end()) _carSide = CarFields::ReadEnum<CarSide>(*side);
    auto list = fields.find("_animations");
    // Without a list the present parts stay; with one they are replaced, and entries of an unknown
    // kind are left out.
    if (list == fields.end() || !list->is_array()) return;
    _animations.clear();
    for (const auto& entry : *list)
        if (auto animation = AnimatedCarPart::Read(entry, reader)) _animations.push_back(std::move(animation));
}

void AnimatedCarParts::RemapReferences(const Engine::ReferenceMap& map) {
    for (auto& animation : _animations) animation->RemapReferences(map);
}

}  // namespace Geartide
