/*
 * Keeps a window's state in three groups: references to scene elements, shared fonts and click
 * subscriptions. ReadFields fills the first two from the template, and Initialize creates the
 * third when it attaches the handlers. The accessors expose the elements and fonts without giving
 * up ownership, while the subscriptions stay private. Text, language and links are not stored as
 * fields; they pass through Initialize into the elements and handlers.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
// Forward declarations are enough, since this header only holds references and pointers to these
// types. Code that calls into them needs their own headers.
class EventSystem;
class Font;
class Sprite;
class SpriteRenderer;
class TextLabel;
class UIButton;
}  // namespace Engine

namespace Vantor::UserConsent {

class HindiBlockController;

// The GDPR window: its texts in the player's language, the accept button (the only way out),
// the terms and privacy links, the logos. The window's layout is its template's.
// Fields: _header, _description, _terms, _privacy, _accept, _info (TextLabel); _acceptButton,
// _termsButton, _privacyButton (UIButton); _eventSystem (EventSystem); _hindiBlock; _logo,
// _secondLogo (SpriteRenderer); _thaiFont, _hindiFont, _defaultFont (font names, see Font::Load).
class GDPRWindowController final : public Engine::Behaviour {
    ENGINE_COMPONENT(GDPRWindowController)

public:
    // The Thai sizes apply only in the Thai branch of Initialize; the other languages keep the
    // sizes set in the template. The first three are upper limits.
    static constexpr float ThaiHeaderMaxSize = 80;
    static constexpr float ThaiDescriptionMaxSize = 60;
    static constexpr float ThaiAcceptMaxSize = 80;
    // A fixed size for the terms and privacy links, not a limit like the three above.
    static constexpr float ThaiLinkFontSize = 80;

    // Has to be asked for, because declaring the copy constructor suppresses the implicit default
    // one.
    GDPRWindowController() = default;
    // A copy has no listeners of its own.
    GDPRWindowController(const GDPRWindowController& other);
    ~GDPRWindowController() override;

    // Strings are passed as ordinary UTF-8 Unicode, Hindi included, since the conversion happens
    // inside and must not be done beforehand. companyName is used only when isHindi is set, and a
    // null secondLogo hides that logo's object.
    void Initialize(std::function<void()> acceptAction, const std::string& header, const std::string& description,
                    const std::string& termsText, const std::string& privacyText, const std::string& termsLink,
                    const std::string& privacyLink, const std::string& acceptText, bool isHindi, bool needsOverflow,
                    bool isThai, const std::string& companyName, std::shared_ptr<Engine::Sprite> logo,
                    std::shared_ptr<Engine::Sprite> secondLogo);

    // This accessor and those below give null when their reference has no target, so callers
    // should test the result.
    Engine::UIButton* AcceptButton() const { return _acceptButton.Get(); }
    Engine::TextLabel* HeaderText() const { return _header.Get(); }
    Engine::TextLabel* DescriptionText() const { return _description.Get(); }
    Engine::TextLabel* TermsText() const { return _terms.Get(); }
    Engine::TextLabel* PrivacyText() const { return _privacy.Get(); }
    Engine::TextLabel* AcceptText() const { return _accept.Get(); }
    Engine::TextLabel* InfoText() const { return _info.Get(); }
    // May be disabled: Initialize leaves it on only when no other event system is current.
    Engine::EventSystem* OwnEventSystem() const { return _eventSystem.Get(); }
    HindiBlockController* HindiBlock() const { return _hindiBlock.Get(); }
    Engine::SpriteRenderer* Logo() const { return _logo.Get(); }
    Engine::SpriteRenderer* SecondLogo() const { return _secondLogo.Get(); }
    // The pointer is empty when the template names no such font or loading it failed.
    const std::shared_ptr<Engine::Font>& ThaiFont() const { return _thaiFont; }
    const std::shared_ptr<Engine::Font>& HindiFont() const { return _hindiFont; }
    const std::shared_ptr<Engine::Font>& DefaultFont() const { return _defaultFont; }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Engine::TextLabel> _header;
    Engine::Ref<Engine::TextLabel> _description;
    Engine::Ref<Engine::TextLabel> _terms;
    Engine::Ref<Engine::TextLabel> _privacy;
    Engine::Ref<Engine::TextLabel> _accept;
    Engine::Ref<Engine::TextLabel> _info;
    Engine::Ref<Engine::UIButton> _acceptButton;
    Engine::Ref<Engine::UIButton> _termsButton;
    Engine::Ref<Engine::UIButton> _privacyButton;
    Engine::Ref<Engine::EventSystem> _eventSystem;
    Engine::Ref<HindiBlockController> _hindiBlock;
    Engine::Ref<Engine::SpriteRenderer> _logo;
    Engine::Ref<Engine::SpriteRenderer> _secondLogo;
    // Shared ownership lets a copied window use the same font objects as its source.
    std::shared_ptr<Engine::Font> _thaiFont;
    std::shared_ptr<Engine::Font> _hindiFont;
    std::shared_ptr<Engine::Font> _defaultFont;
    // Set by Initialize for each button that is present. A copied window starts with these empty
    // and answers clicks only after its own Initialize.
    Engine::ScopedSubscription _acceptClick;
    Engine::ScopedSubscription _termsClick;
    Engine::ScopedSubscription _privacyClick;
};

}  // namespace Vantor::UserConsent
