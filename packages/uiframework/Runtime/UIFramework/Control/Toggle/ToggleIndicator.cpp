/*
 * Positions a switch's knob and picks the sprite for its state. MoveTo sets both, deriving the
 * state from the sign of x, while SetPosition only follows a drag within the borders that the
 * toggle computes from this knob's SizeX. The sprite therefore changes when the knob settles, not
 * while it is dragged.
 */
#include "UIFramework/Control/Toggle/ToggleIndicator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "UIFramework/Control/Toggle/Toggle.h"
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {

ToggleIndicator::~ToggleIndicator() = default;

void ToggleIndicator::SetStateSprites(std::shared_ptr<Engine::Sprite> onSprite,
                                      std::shared_ptr<Engine::Sprite> offSprite) {
    // Storing them draws nothing; the next SetActiveState shows the matching one.
    _onStateSpriteName = std::move(onSprite);
    _offStateSpriteName = std::move(offSprite);
}

void ToggleIndicator::MoveTo(float x) {
    Brannock::TransformExtensions::SetLocalPositionX(*GetTransform(), x);
    SetActiveState(x >= 0);
}

// std::clamp needs the left border not to exceed the right, so SizeX must not be larger than the
// toggle's width. With borders of -30 and 30, a delta of 45 stops at 30.
void ToggleIndicator::SetPosition(Toggle& toggle, float delta) {
    Brannock::TransformExtensions::SetLocalPositionX(*GetTransform(),
                                                   std::clamp(delta, toggle.LeftBorder(), toggle.RightBorder()));
}

void ToggleIndicator::SetActiveState(bool on) {
    // Looked up on first use and then kept; a lookup that finds no image is repeated on the next
    // call.
    if (!_sprite) _sprite = GetSceneObject()->GetComponent<Image>();
    if (!_sprite || !_onStateSpriteName || !_offStateSpriteName) return;
    _sprite->SetSprite(on ? _onStateSpriteName : _offStateSpriteName);
}

void ToggleIndicator::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_onStateSpriteName", reader, _onStateSpriteName);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_offStateSpriteName", reader, _offStateSpriteName);
    reader.Read(fields, "SizeX", _sizeX);
}

}  // namespace Brannock::UI
