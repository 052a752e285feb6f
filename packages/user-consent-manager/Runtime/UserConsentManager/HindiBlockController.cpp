/*
 * Two components for Hindi text: one chooses between two layouts by the length of the company
 * name, the other re-encodes a label in place.
 */
#include "UserConsentManager/HindiBlockController.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Text/Unicode.h"
#include "UserConsentManager/TextScripts.h"

namespace Vantor::UserConsent {

HindiBlockController::~HindiBlockController() = default;

void HindiBlockController::SetCompanyName(const std::string& name) {
    // Counts UTF-16 units and not bytes, as a Devanagari letter takes three bytes in UTF-8. Eleven
    // units is short, twelve is long.
    const bool isShort = Engine::Unicode::Utf8ToUtf16(name).size() < ShortNameLength;
    if (auto* block = _shortBlock.Get()) block->SetActive(isShort);
    if (auto* block = _longBlock.Get()) block->SetActive(!isShort);
    // The label in the hidden block keeps its earlier text.
    if (auto* text = (isShort ? _shortText : _longText).Get()) text->SetText(name);
}

void HindiBlockController::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_shortBlock", _shortBlock);
    reader.ReadRef(fields, "_longBlock", _longBlock);
    reader.ReadRef(fields, "_shortText", _shortText);
    reader.ReadRef(fields, "_longText", _longText);
}

void HindiBlockController::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_shortBlock, _longBlock, _shortText, _longText);
}

hindiGlyph::~hindiGlyph() = default;

void hindiGlyph::Start() {
    // The label must still hold Unicode text here. A second pass would damage it: a "?" produced
    // by the first would become a backslash.
    if (auto* text = GetSceneObject()->GetComponent<Engine::TextLabel>())
        text->SetText(Engine::Unicode::Utf16ToUtf8(TextScripts::ToKrutiDev(Engine::Unicode::Utf8ToUtf16(text->Text()))));
}

}  // namespace Vantor::UserConsent
