/*
 * Keeps one bool and shows it through a show/hide animation. A click goes through SetValue, which
 * stores the value, animates it and raises the event; the two force setters store and show it
 * without the event. PrepareForShowing picks objects by the stored value, so the value has to be
 * set before it is called.
 */
#include "Scripts/UI/Buttons/AnimatedToggle.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Groups/FadeGroup.h"

namespace Geartide::UI::Buttons {

// The click subscription is left out because its lambda captures the source object; the copy makes
// its own in Awake.
AnimatedToggle::AnimatedToggle(const AnimatedToggle& other)
    : Behaviour(other),
      _button(other._button),
      _animation(other._animation),
      _fadeGroup(other._fadeGroup),
      _activationDictionary(other._activationDictionary) {}

AnimatedToggle::~AnimatedToggle() = default;

void AnimatedToggle::Awake() {
    if (auto* animation = _animation.Get()) animation->Hide();
    if (auto* button = _button.Get()) _click = button->Click.Subscribe([this] { OnClick(); });
}

void AnimatedToggle::SetValue(bool value) {
    // This also ends a loop in which a listener sets the same value back.
    if (value == _value) return;
    // Stored before the event, so a listener that asks Value() gets the new value.
    _value = value;
    Animate(value);
    ValueChanged.Raise(value);
}

void AnimatedToggle::OnClick() {
    // The flip comes first, so the sound below is chosen by the new value: a click on an off
    // toggle plays the switch-on sound. SetValue called from code makes no sound.
    SetValue(!_value);
    ::Extensions::AudiClipExtensions::PlaySound(
        static_cast<int32_t>(_value ? Brannock::SoundsNames::UI_Menu_Switch_On : Brannock::SoundsNames::UI_Menu_Switch_Off));
}

void AnimatedToggle::ForceSetValue(bool value) {
    _value = value;
    auto* animation = _animation.Get();
    if (!animation) return;
    if (value)
        animation->Show();
    else
        animation->Hide();
}

void AnimatedToggle::DoForceSetValue(bool value) {
    _value = value;
    Animate(value);
}

void AnimatedToggle::Animate(bool value) {
    auto* animation = _animation.Get();
    if (!animation) return;
    // The task is not awaited, so the toggle can change again while an animation is still running.
    if (value)
        animation->DoShow(0).Forget();
    else
        animation->DoHide(0).Forget();
}

void AnimatedToggle::PrepareForShowing(bool isShowing) {
    for (const auto& [object, shownFor] : _activationDictionary) {
        // When showing with the value on, entries marked true go active and those marked false
        // inactive. When not showing, the first test alone turns them all on.
        if (Engine::SceneObject* o = object.Get()) o->SetActive(!isShowing || shownFor == _value);
    }
    if (!isShowing) return;
    // Nothing in this class raises the alpha again; that is left to whoever shows the group.
    if (auto* fade = _fadeGroup.Get()) fade->SetAlpha(0);
}

void AnimatedToggle::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_button", _button);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_fadeGroup", _fadeGroup);
    auto map = fields.find("_activationDictionary");
    if (map == fields.end()) return;
    auto entries = map->find("_dictionary");
    if (entries == map->end() || !entries->is_array()) {
        reader.LogError("field '_activationDictionary' needs a \"_dictionary\" list of Key and Value entries");
        return;
    }
    // Cleared only once the list has the right shape, so a malformed field keeps the earlier
    // entries. A bad entry further down is reported and skipped, and the rest are still read.
    _activationDictionary.clear();
    for (const auto& entry : *entries) {
        if (!entry.is_object() || !entry.contains("Key") || !entry.contains("Value") || !entry["Value"].is_boolean()) {
            reader.LogError("an entry of '_activationDictionary' needs an object reference as Key and a bool as Value");
            continue;
        }
        Engine::Ref<Engine::SceneObject> object = reader.Resolve<Engine::SceneObject>(entry["Key"]);
        // A key that resolves to nothing is dropped. Duplicate objects are kept, and the later
        // entry decides in PrepareForShowing.
        if (object) _activationDictionary.emplace_back(object, entry["Value"].get<bool>());
    }
}

void AnimatedToggle::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_button, _animation, _fadeGroup);
    for (auto& entry : _activationDictionary) map.Remap(entry.first);
}

}  // namespace Geartide::UI::Buttons
