/*
 * Restyles one pooled particle for whichever currency it carries next by overwriting parts of its
 * six particle systems. The first Init takes a snapshot of the template's look, and every Init
 * puts that snapshot back before it applies the settings found for the effect name, so nothing
 * from an earlier currency shows through. Snapshot, restore and dressing share one fixed system
 * order and pass over references that are null.
 */
#include "Scripts/VFX/FlyingCurrency/FlyingCurrency.h"

#include <cstddef>

#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/VFX/FlyingCurrency/FlyingCurrencyVFXTrailsConfig.h"

namespace Geartide::Vfx {

namespace {

// Positions in the array from Systems() and in Look::systems; a change of order has to be made in
// both places or the settings land on the wrong system.
constexpr std::size_t Main = 0, Stars = 1, Sparks = 2, StarsWhite = 3, StarsDark = 4, Extra = 5;

// Pads the sheet with null sprites until the slot exists, as SetSprite needs a slot to fill: with
// one sprite and index 3, three are added and the last of them is replaced.
void SetSpriteAt(Engine::TextureSheetAnimationModule& sheet, int index, std::shared_ptr<Engine::Sprite> sprite) {
    while (sheet.SpriteCount() <= index) sheet.AddSprite(nullptr);
    sheet.SetSprite(index, std::move(sprite));
}

void Dress(Engine::ParticleSystem* system, const FlyingCurrencySettings::Kind& kind) {
    if (!system) return;
    system->SetStartColor(kind.StartColor);
    system->GetSceneObject()->SetActive(kind.Enabled);
    // Replaces the colour alone; whatever else the module holds stays as the template look left
    // it.
    system->ColorOverLifetime().color = kind.Gradient;
}

}  // namespace

// Leaves _templateLook empty, so the copy takes its own snapshot at its first Init. Members are
// listed by hand, so a new one is not copied until it is added here.
FlyingCurrency::FlyingCurrency(const FlyingCurrency& other)
    : Behaviour(other),
      _mainPS(other._mainPS),
      _starsPS(other._starsPS),
      _sparksPS(other._sparksPS),
      _starsWhitePS(other._starsWhitePS),
      _starsDarkPS(other._starsDarkPS),
      _extraSpritePS(other._extraSpritePS) {}

std::array<Engine::ParticleSystem*, 6> FlyingCurrency::Systems() const {
    return {_mainPS.Get(), _starsPS.Get(), _sparksPS.Get(), _starsWhitePS.Get(), _starsDarkPS.Get(),
            _extraSpritePS.Get()};
}

FlyingCurrency::Look FlyingCurrency::CurrentLook() const {
    Look look;
    const auto systems = Systems();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        // A null system keeps a default entry, which Show skips in turn because it tests the same
        // reference.
        if (!systems[i]) continue;
        look.systems[i] = {systems[i]->StartColor(), systems[i]->ColorOverLifetime(),
                           systems[i]->TextureSheetAnimation(), systems[i]->GetSceneObject()->ActiveSelf()};
    }
    if (systems[Extra])
        if (auto* renderer = systems[Extra]->GetComponent<Engine::ParticleSystemRenderer>())
            look.extraSpriteMaterial = renderer->SharedMaterial();
    return look;
}

void FlyingCurrency::Show(const Look& look) {
    const auto systems = Systems();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (!systems[i]) continue;
        systems[i]->SetStartColor(look.systems[i].startColor);
        systems[i]->ColorOverLifetime() = look.systems[i].colorOverLifetime;
        // SetSpriteAt only grows the sheet, so without this a look with two sprites following one
        // with four would keep the old sprites in slots 2 and 3.
        systems[i]->TextureSheetAnimation() = look.systems[i].textureSheetAnimation;
        systems[i]->GetSceneObject()->SetActive(look.systems[i].active);
    }
    if (systems[Extra])
        if (auto* renderer = systems[Extra]->GetComponent<Engine::ParticleSystemRenderer>())
            renderer->SetSharedMaterial(look.extraSpriteMaterial);
}

void FlyingCurrency::Init(const std::string& type) {
    // Has to come before the first Apply. On later calls the systems already wear another
    // currency's look, so the first snapshot is kept.
    if (!_templateLook) _templateLook = CurrentLook();
    Show(*_templateLook);
    if (const FlyingCurrencySettings* settings = FlyingCurrencyVFXTrailsConfig::Instance().GetTrailSettingsFor(type))
        Apply(*settings);
}

void FlyingCurrency::Apply(const FlyingCurrencySettings& settings) {
    const auto systems = Systems();
    if (systems[Main]) SetSpriteAt(systems[Main]->TextureSheetAnimation(), 0, settings.MainSprite.Get());
    Dress(systems[Stars], settings.Stars);
    Dress(systems[Sparks], settings.Sparks);
    Dress(systems[StarsWhite], settings.StarsWhite);
    Dress(systems[StarsDark], settings.StarsDark);
    Dress(systems[Extra], settings.ExtraSprite);
    Engine::ParticleSystem* extra = systems[Extra];
    if (!extra) return;
    if (auto* renderer = extra->GetComponent<Engine::ParticleSystemRenderer>())
        renderer->SetSharedMaterial(settings.ExtraSpriteMaterial);
    // Mode, grid and curve are overwritten even when the config gave no sheet animation, which
    // then means Grid with 1 by 1 tiles. Sprites are touched only if a list is present: a list of
    // two replaces slots 0 and 1 and leaves further ones from the template.
    const TextureSheetAnimationModuleCustom& custom = settings.ExtraSpriteTextureSheetAnimationModule;
    Engine::TextureSheetAnimationModule& sheet = extra->TextureSheetAnimation();
    sheet.mode = custom.Mode;
    sheet.numTilesX = custom.GridSize.x;
    sheet.numTilesY = custom.GridSize.y;
    sheet.frameOverTime = custom.FrameOverLifetime;
    if (custom.Sprites)
        for (std::size_t k = 0; k < custom.Sprites->size(); ++k)
            SetSpriteAt(sheet, static_cast<int>(k), (*custom.Sprites)[k].Get());
}

void FlyingCurrency::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_mainPS", _mainPS);
    reader.ReadRef(fields, "_starsPS", _starsPS);
    reader.ReadRef(fields, "_sparksPS", _sparksPS);
    reader.ReadRef(fields, "_starsWhitePS", _starsWhitePS);
    reader.ReadRef(fields, "_starsDarkPS", _starsDarkPS);
    reader.ReadRef(fields, "_extraSpritePS", _extraSpritePS);
}

void FlyingCurrency::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    // A further system reference needs an entry here as well as in ReadFields, the copy
    // constructor and Systems().
    map.Remap(_mainPS, _starsPS, _sparksPS, _starsWhitePS, _starsDarkPS, _extraSpritePS);
}

}  // namespace Geartide::Vfx
