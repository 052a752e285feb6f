/*
 * Plays a carried item's sounds and reads its size and sound ids from template data. The three
 * event methods differ only in the id they hand to Play.
 */
#include "Scripts/Core/Character/CarriableView.h"

#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Sounds/AudiClipExtensions.h"

namespace Geartide {

void CarriableView::OnCarry() { Play(_carrySound); }
void CarriableView::OnLoad() { Play(_loadSound); }
void CarriableView::OnDropped() { Play(_dropSound); }

// 0 is a view without that sound.
void CarriableView::Play(std::int32_t sound) {
    // Takes the position at the moment of the call, so the sound's start point is where the item
    // is then, such as the pick-up spot for a carry.
    if (sound != 0) Extensions::AudiClipExtensions::PlaySoundAt(sound, Transform()->Position());
}

void CarriableView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_size", _size);
    reader.Read(fields, "_carrySound", _carrySound);
    reader.Read(fields, "_loadSound", _loadSound);
    reader.Read(fields, "_dropSound", _dropSound);
}

}  // namespace Geartide
