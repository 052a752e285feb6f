/*
 * Fills a message box with an ability's title, description and icon and plays its own animation
 * beside that of the base box. OnCreate hides the animated part and hooks the close button. The
 * data must be set before OnOpenStart, which puts it into the views; a part the template lacks is
 * skipped. The open and close steps then wait for both animations.
 */
#include "Scripts/UI/MessageBox/NewAbilityMessageBox.h"

#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Extensions/ImageExtension.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

// The close subscription stays behind too, since its handler captures the source; the copy
// subscribes in its own OnCreate.
NewAbilityMessageBox::NewAbilityMessageBox(const NewAbilityMessageBox& other)
    : MessageBox(other),
      Brannock::UIFlow::IDataReceiver<NewAbilityParam>(other),
      _closeButton(other._closeButton),
      _animation(other._animation),
      _title(other._title),
      _description(other._description),
      _icon(other._icon) {}

NewAbilityMessageBox::~NewAbilityMessageBox() = default;

Engine::Task<void> NewAbilityMessageBox::OnCreate() {
    // Hidden at once, so the content is not visible before PlayOpenAnimation shows it.
    if (auto* animation = _animation.Get()) animation->Hide();
    if (auto* button = _closeButton.Get()) _closeClick = button->Click.Subscribe([this] { OnCloseButtonClicked(); });
    return MessageBox::OnCreate();
}

Engine::Task<void> NewAbilityMessageBox::OnOpenStart() {
    if (auto* title = _title.Get()) title->SetValue(_data.Info.Title());
    if (auto* description = _description.Get()) description->SetValue(_data.Info.Description());
    if (auto* icon = _icon.Get()) {
        icon->SetSprite(_data.Icon);
        // Sizing comes after the sprite is set, because the size is taken from it: a 100 by 50
        // sprite ends up at 190 by 95.
        ImageExtension::SetNativeSize(*icon, IconScale);
    }
    return MessageBox::OnOpenStart();
}

Engine::Task<void> NewAbilityMessageBox::PlayOpenAnimation() {
    std::vector<Engine::Task<void>> all;
    all.push_back(MessageBox::PlayOpenAnimation());
    if (auto* animation = _animation.Get()) all.push_back(animation->DoShow(0));
    // Waiting for both together makes the opening as long as the longer one: 0.3 and 0.5 seconds
    // take 0.5, not 0.8. Without an animation the list holds the base task alone.
    co_await Engine::Tasks::WhenAll(all);
}

Engine::Task<void> NewAbilityMessageBox::PlayCloseAnimation() {
    std::vector<Engine::Task<void>> all;
    all.push_back(MessageBox::PlayCloseAnimation());
    if (auto* animation = _animation.Get()) all.push_back(animation->DoHide(0));
    // The close step ends only when the box's own hide has ended too, so a longer hide is not cut
    // short.
    co_await Engine::Tasks::WhenAll(all);
}

void NewAbilityMessageBox::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    MessageBox::ReadFields(fields, reader);
    reader.ReadRef(fields, "_closeButton", _closeButton);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_title", _title);
    reader.ReadRef(fields, "_description", _description);
    reader.ReadRef(fields, "_icon", _icon);
}

void NewAbilityMessageBox::RemapReferences(const Engine::ReferenceMap& map) {
    MessageBox::RemapReferences(map);
    map.Remap(_closeButton, _animation, _title, _description, _icon);
}

}  // namespace Geartide
