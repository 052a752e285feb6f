/*
 * Fills a consent window with texts, fonts, logos and click handlers, and swaps the plain
 * description for a special block in Hindi. ReadFields takes the element references and fonts from
 * the template's fields, RemapReferences passes the same references through a map, and Initialize
 * then pushes the caller's strings and sprites into whatever they point at. Initialize tests each
 * reference before using it, so a template may leave elements out. Text conversion and font choice
 * go together there: converted Hindi strings need the Hindi font.
 */
#include "UserConsentManager/GDPRWindowController.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UIButton.h"
#include "UserConsentManager/HindiBlockController.h"
#include "UserConsentManager/TextScripts.h"

namespace Vantor::UserConsent {

namespace {

// The conversion works on UTF-16 units while labels take UTF-8, hence the round trip. The result
// is mostly Latin characters, for example U+0915 becomes "d", and reads as Hindi only in a font
// drawn for this encoding.
std::string KrutiDev(const std::string& text) {
    return Engine::Unicode::Utf16ToUtf8(TextScripts::ToKrutiDev(Engine::Unicode::Utf8ToUtf16(text)));
}

// An absent key or a value that is not a string leaves the font as it was. A failed load is logged
// with its key and goes no further, so the fields after it are still read.
void ReadFont(const nlohmann::json& fields, const char* key, std::shared_ptr<Engine::Font>& font,
              Engine::TemplateReader& reader) {
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_string()) return;
    try {
        font = Engine::Font::Load(it->get<std::string>());
    } catch (const std::exception& e) {
        reader.LogError(std::string("field '") + key + "': " + e.what());
    }
}

}  // namespace

// The three click subscriptions are left out of this list. A new field has to be added here by
// hand, or copies will hold its default value. References are copied as they stand and fonts are
// shared with the source object.
GDPRWindowController::GDPRWindowController(const GDPRWindowController& other)
    : Behaviour(other),
      _header(other._header),
      _description(other._description),
      _terms(other._terms),
      _privacy(other._privacy),
      _accept(other._accept),
      _info(other._info),
      _acceptButton(other._acceptButton),
      _termsButton(other._termsButton),
      _privacyButton(other._privacyButton),
      _eventSystem(other._eventSystem),
      _hindiBlock(other._hindiBlock),
      _logo(other._logo),
      _secondLogo(other._secondLogo),
      _thaiFont(other._thaiFont),
      _hindiFont(other._hindiFont),
      _defaultFont(other._defaultFont) {}

GDPRWindowController::~GDPRWindowController() = default;

// When both language flags are set, isHindi wins. The language branch runs before the texts are
// written because it may replace the strings.
void GDPRWindowController::Initialize(std::function<void()> acceptAction, const std::string& header,
                                      const std::string& description, const std::string& termsText,
                                      const std::string& privacyText, const std::string& termsLink,
                                      const std::string& privacyLink, const std::string& acceptText, bool isHindi,
                                      bool needsOverflow, bool isThai, const std::string& companyName,
                                      std::shared_ptr<Engine::Sprite> logo, std::shared_ptr<Engine::Sprite> secondLogo) {
    if (auto* image = _logo.Get()) image->SetSprite(std::move(logo));
    if (auto* image = _secondLogo.Get()) {
        // This null test has to come before the move on the next line, which may leave secondLogo
        // empty.
        image->GetSceneObject()->SetActive(secondLogo != nullptr);
        image->SetSprite(std::move(secondLogo));
    }

    // Local copies, since the Hindi branch overwrites them. The description has no copy because it
    // is never converted.
    std::string headerText = header, termsLabel = termsText, privacyLabel = privacyText, acceptLabel = acceptText;
    Engine::TextLabel* all[] = {_header.Get(), _description.Get(), _terms.Get(), _privacy.Get(), _accept.Get()};
    if (isHindi) {
        // The description is left out here: its object is switched off below and the Hindi block
        // stands in for it.
        for (Engine::TextLabel* text : {_header.Get(), _terms.Get(), _privacy.Get(), _accept.Get()})
            if (text) text->SetFont(_hindiFont);
        headerText = KrutiDev(headerText);
        termsLabel = KrutiDev(termsLabel);
        privacyLabel = KrutiDev(privacyLabel);
        acceptLabel = KrutiDev(acceptLabel);
        if (auto* block = _hindiBlock.Get()) {
            block->GetSceneObject()->SetActive(true);
            // The name is handed over as it came, without the Kruti Dev conversion the other
            // strings get.
            block->SetCompanyName(companyName);
        }
        if (auto* text = _description.Get()) text->GetSceneObject()->SetActive(false);
    } else if (isThai) {
        for (Engine::TextLabel* text : all)
            if (text) text->SetFont(_thaiFont);
        // Header, description and accept get an upper size limit, while the two links below get a
        // fixed size.
        if (auto* text = _header.Get()) text->SetFontSizeMax(ThaiHeaderMaxSize);
        if (auto* text = _description.Get()) text->SetFontSizeMax(ThaiDescriptionMaxSize);
        if (auto* text = _accept.Get()) text->SetFontSizeMax(ThaiAcceptMaxSize);
        if (auto* text = _terms.Get()) text->SetFontSize(ThaiLinkFontSize);
        if (auto* text = _privacy.Get()) text->SetFontSize(ThaiLinkFontSize);
    } else {
        for (Engine::TextLabel* text : all)
            if (text) text->SetFont(_defaultFont);
    }
    // In the other languages the block is switched off here, so a template may leave it on.
    if (!isHindi)
        if (auto* block = _hindiBlock.Get()) block->GetSceneObject()->SetActive(false);
    // False leaves the template's wrapping as it is; it does not turn wrapping on.
    if (needsOverflow)
        if (auto* text = _description.Get()) text->SetWordWrapping(false);

    if (auto* text = _header.Get()) text->SetText(headerText);
    if (auto* text = _description.Get()) text->SetText(description);
    if (auto* text = _terms.Get()) text->SetText(termsLabel);
    if (auto* text = _privacy.Get()) text->SetText(privacyLabel);
    if (auto* text = _accept.Get()) text->SetText(acceptLabel);
    if (auto* button = _acceptButton.Get()) _acceptClick = button->onClick.Subscribe(std::move(acceptAction));
    // The link is captured by value because termsLink is a reference parameter and may be gone by
    // the time of the click. The privacy handler does the same.
    if (auto* button = _termsButton.Get())
        _termsClick = button->onClick.Subscribe([termsLink] { Engine::Application::OpenURL(termsLink); });
    if (auto* button = _privacyButton.Get())
        _privacyClick = button->onClick.Subscribe([privacyLink] { Engine::Application::OpenURL(privacyLink); });

    if (Engine::Debug::IsDebugBuild())
        if (auto* text = _info.Get()) text->GetSceneObject()->SetActive(false);
    // Its own event system serves only a scene that has none.
    if (auto* events = _eventSystem.Get()) {
        Engine::EventSystem* current = Engine::EventSystem::Current();
        // The second test matters when Initialize runs again: by then this event system may itself
        // be the current one, and must not be switched off.
        events->SetEnabled(current == nullptr || current == events);
    }
}

// The keys equal the member names, so renaming one means changing the templates too.
void GDPRWindowController::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_header", _header);
    reader.ReadRef(fields, "_description", _description);
    reader.ReadRef(fields, "_terms", _terms);
    reader.ReadRef(fields, "_privacy", _privacy);
    reader.ReadRef(fields, "_accept", _accept);
    reader.ReadRef(fields, "_info", _info);
    reader.ReadRef(fields, "_acceptButton", _acceptButton);
    reader.ReadRef(fields, "_termsButton", _termsButton);
    reader.ReadRef(fields, "_privacyButton", _privacyButton);
    reader.ReadRef(fields, "_eventSystem", _eventSystem);
    reader.ReadRef(fields, "_hindiBlock", _hindiBlock);
    reader.ReadRef(fields, "_logo", _logo);
    reader.ReadRef(fields, "_secondLogo", _secondLogo);
    // Fonts come as names to load and not as references to scene elements, so they take a
    // different path and are absent from RemapReferences.
    ReadFont(fields, "_thaiFont", _thaiFont, reader);
    ReadFont(fields, "_hindiFont", _hindiFont, reader);
    ReadFont(fields, "_defaultFont", _defaultFont, reader);
}

void GDPRWindowController::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    // A reference missing from this list would keep its old target after remapping, so each new
    // Ref member belongs here as well as in ReadFields.
    map.Remap(_header, _description, _terms, _privacy, _accept, _info, _acceptButton, _termsButton, _privacyButton,
              _eventSystem, _hindiBlock, _logo, _secondLogo);
}

}  // namespace Vantor::UserConsent
