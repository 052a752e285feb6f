#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide {

// The label and icon on a purchase pad that say what it buys.
class MarkerContentView : public Engine::Behaviour {
    ENGINE_COMPONENT(MarkerContentView)

public:
    MarkerContentView() = default;
    MarkerContentView(const MarkerContentView& other) = default;

    // The pad buys the object (level 1) / upgrades it to the level.
    virtual void SetUnlockState(int32_t level) { (void)level; }
    virtual void SetUpgradeState(int32_t level) { (void)level; }
};

// A view with an icon and a label, showing a plus or an arrow.
class IconMarkerContentView : public MarkerContentView {
public:
    // Fields: _iconUpgrade (a sprite renderer), _label (a MultiText), _spritePlus, _spriteArrow.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void SetIcon(Engine::SpriteRenderer* icon) { _iconUpgrade = icon; }
    void SetLabel(MultiText* label) { _label = label; }
    void SetSprites(std::shared_ptr<Engine::Sprite> plus, std::shared_ptr<Engine::Sprite> arrow) {
        _spritePlus = std::move(plus);
        _spriteArrow = std::move(arrow);
    }

protected:
    IconMarkerContentView() = default;
    IconMarkerContentView(const IconMarkerContentView& other) = default;

    enum class Icon { Plus, Arrow };
    void Show(Icon icon, const std::string& label);

private:
    Engine::Ref<Engine::SpriteRenderer> _iconUpgrade;
    Engine::Ref<MultiText> _label;
    std::shared_ptr<Engine::Sprite> _spritePlus;
    std::shared_ptr<Engine::Sprite> _spriteArrow;
};

// A repair bay's pad: buy the bay, then its levels.
class BoxMarkerContentView final : public IconMarkerContentView {
    ENGINE_COMPONENT(BoxMarkerContentView)

public:
    BoxMarkerContentView() = default;
    BoxMarkerContentView(const BoxMarkerContentView& other) = default;

    void SetUnlockState(int32_t level) override;
    void SetUpgradeState(int32_t level) override;
};

// The reception desk's pad: each level brings a manager.
class ReceptionContentView final : public IconMarkerContentView {
    ENGINE_COMPONENT(ReceptionContentView)

public:
    ReceptionContentView() = default;
    ReceptionContentView(const ReceptionContentView& other) = default;

    void SetUnlockState(int32_t level) override;
    void SetUpgradeState(int32_t level) override;
};

}  // namespace Geartide
