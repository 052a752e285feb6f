#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class SceneObject;
class TextLabel;
}  // namespace Engine

namespace Vantor::UserConsent {

// The Hindi window's company-name line, in a short and a long layout.
// Fields: _shortBlock, _longBlock (objects), _shortText, _longText (TextLabel).
class HindiBlockController final : public Engine::Behaviour {
    ENGINE_COMPONENT(HindiBlockController)

public:
    // Names shorter than this take the short block.
    static constexpr std::size_t ShortNameLength = 12;

    HindiBlockController() = default;
    HindiBlockController(const HindiBlockController&) = default;
    ~HindiBlockController() override;

    // Shows one block with the name and hides the other.
    void SetCompanyName(const std::string& name);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Engine::SceneObject> _shortBlock;
    Engine::Ref<Engine::SceneObject> _longBlock;
    Engine::Ref<Engine::TextLabel> _shortText;
    Engine::Ref<Engine::TextLabel> _longText;
};

// On a text element of the window: when it starts, its text is rewritten in the Kruti Dev encoding.
class hindiGlyph final : public Engine::Behaviour {
    ENGINE_COMPONENT(hindiGlyph)

public:
    hindiGlyph() = default;
    hindiGlyph(const hindiGlyph&) = default;
    ~hindiGlyph() override;

protected:
    void Start() override;
};

}  // namespace Vantor::UserConsent
