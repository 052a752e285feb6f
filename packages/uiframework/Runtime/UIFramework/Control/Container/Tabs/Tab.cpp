/*
 * Passes a tab's life cycle on to its page, pairing each open or close with the button's own
 * OnActivate or OnDeactivate hook. The instant pair also switches the page's scene object here,
 * while Open and Close leave that to the page's animation methods.
 */
#include "UIFramework/Control/Container/Tabs/Tab.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Control/Container/Tabs/TabContent.h"

namespace Brannock::UI {

Tab::~Tab() = default;

void Tab::Init() {
    _content->OnInit();
    OnDeactivate();
}

void Tab::OpenInstantly() {
    OnActivate();
    // TabContent::OpenInstantly leaves the object's active state alone, so it is switched on here
    // first and the page's open hooks run on an active object.
    _content->GetSceneObject()->SetActive(true);
    _content->OpenInstantly();
}

void Tab::CloseInstantly() {
    OnDeactivate();
    _content->CloseInstantly();
    _content->GetSceneObject()->SetActive(false);
}

void Tab::Open(Tab* previousTab, std::function<void()> onComplete) {
    OnActivate();
    _content->Open(previousTab, std::move(onComplete));
}

void Tab::Close(Tab* nextTab, std::function<void()> onComplete) {
    OnDeactivate();
    _content->Close(nextTab, std::move(onComplete));
}

void Tab::Terminate() { _content->OnTerminate(); }

void Tab::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "Content", _content);
}

void Tab::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_content);
}

}  // namespace Brannock::UI
