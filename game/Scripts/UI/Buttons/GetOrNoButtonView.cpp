/*
 * Drives a confirm-or-decline pair: clicks are raised again as the view's own events, and the no
 * button appears later than the get button. Init and the state setters come first, because DoShow
 * reads the advert flag as it goes and the delay when it starts the reveal. That reveal runs as a
 * detached task tied to a cancellation source, which Hide, DoHide, a newer reveal and the
 * destructor cancel.
 */
#include "Scripts/UI/Buttons/GetOrNoButtonView.h"

#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Ease.h"
#include "Scripts/Extensions/ImageExtension.h"
#include "Scripts/UI/Buttons/BaseUiButton.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"

namespace Geartide::UI::Buttons {

namespace {

Engine::Task<void> FadeAdIcon(Brannock::UI::Image& icon, float alpha, float duration, const Engine::Object& owner) {
    auto tween = Brannock::UI::GraphicTweens::FadeTo(icon, alpha, duration);
    tween.SetEase(Engine::Ease::Linear).SetTarget(&owner);
    co_await BaseUIAnimation::Await(tween);
}

// Ties each state to its key in the _stateIcons object; a new state needs a row here to get a
// sprite from the fields.
constexpr std::pair<GetOrNoButtonView::State, const char*> StateNames[] = {
    {GetOrNoButtonView::State::Free, "Free"},
    {GetOrNoButtonView::State::SoftCurrency, "SoftCurrency"},
    {GetOrNoButtonView::State::HardCurrency, "HardCurrency"},
};

}  // namespace

// The two flags and the delay are not copied either, so a copy starts from their defaults and
// needs its own Init and state calls.
GetOrNoButtonView::GetOrNoButtonView(const GetOrNoButtonView& other)
    : BaseUIAnimation(other),
      _confirmButton(other._confirmButton),
      _noButton(other._noButton),
      _getButtonIcon(other._getButtonIcon),
      _adIcon(other._adIcon),
      _stateIcons(other._stateIcons),
      _confirmAnimation(other._confirmAnimation),
      _noAnimation(other._noAnimation) {}

GetOrNoButtonView::~GetOrNoButtonView() { CancelReveal(); }

void GetOrNoButtonView::Awake() {
    if (auto* confirm = _confirmButton.Get()) _confirmClick = confirm->Click.Subscribe([this] { Confirm.Raise(); });
    if (auto* no = _noButton.Get()) _noClick = no->Click.Subscribe([this] { Deny.Raise(); });
}

void GetOrNoButtonView::Init(Engine::TimeSpan noButtonDelay) {
    _noButtonDelay = noButtonDelay;
    Hide();
}

void GetOrNoButtonView::SetState(State state) {
    if (auto* icon = _getButtonIcon.Get()) {
        auto sprite = _stateIcons.find(state);
        // A state without a sprite clears the icon, so the previous state's picture does not stay
        // on the button.
        icon->SetSprite(sprite == _stateIcons.end() ? nullptr : sprite->second);
    }
    // SetNoGetButtonState writes the same flag, so the later call decides: SetState(Free) followed
    // by SetNoGetButtonState(false) leaves the advert icon out of DoShow and DoHide.
    _adState = state == State::Free;
}

void GetOrNoButtonView::SetNoGetButtonState(bool value) {
    _noGetButtonState = value;
    _adState = value;
    // Turning it on only sets the flags; the button itself waits for the next reveal.
    if (!value) {
        if (auto* no = _noButton.Get()) no->Hide();
    }
}

void GetOrNoButtonView::Hide() {
    if (auto* animation = _confirmAnimation.Get()) animation->Hide();
    if (auto* animation = _noAnimation.Get()) animation->Hide();
    if (auto* confirm = _confirmButton.Get()) confirm->Hide();
    if (auto* no = _noButton.Get()) no->Hide();
    if (auto* ad = _adIcon.Get()) ImageExtension::SetAlpha(*ad, 0);
    CancelReveal();
}

void GetOrNoButtonView::Show() {
    if (auto* confirm = _confirmButton.Get()) confirm->Show();
    if (auto* animation = _confirmAnimation.Get()) animation->Show();
}

Engine::Task<void> GetOrNoButtonView::DoShow(float delay) {
    Engine::Ref<GetOrNoButtonView> self(this);
    if (auto* confirm = _confirmButton.Get()) confirm->Show();
    if (auto* animation = _confirmAnimation.Get()) co_await animation->DoShow(delay);
    // The view may be destroyed while an animation is awaited, so self is checked before any
    // member is touched again.
    if (!self) co_return;
    if (_adState) {
        if (auto* ad = _adIcon.Get()) co_await FadeAdIcon(*ad, 1, AdIconShowDuration, *this);
        if (!self) co_return;
    }
    // Not awaited: with a delay of two seconds DoShow completes here and the no button follows two
    // seconds later.
    RevealNoButton().Forget();
}

Engine::Task<void> GetOrNoButtonView::RevealNoButton() {
    CancelReveal();
    _cancellationToken.emplace();
    // Kept as a local because CancelReveal empties the optional while this coroutine may still be
    // waiting.
    const Engine::CancellationToken token = _cancellationToken->Token();
    Engine::Ref<GetOrNoButtonView> self(this);
    if (_noButtonDelay != Engine::TimeSpan::Zero()) {
        try {
            co_await Engine::Tasks::Delay(_noButtonDelay, Engine::DelayType::DeltaTime, token);
        } catch (const Engine::OperationCanceledException&) {
            co_return;
        }
    }
    if (!self || token.IsCancellationRequested()) co_return;
    // The flag is read now, not when the delay began, so a SetNoGetButtonState call made during
    // the wait still counts.
    if (auto* no = _noButton.Get()) no->SetVisible(_noGetButtonState);
    if (auto* animation = _noAnimation.Get()) animation->DoShow(0).Forget();
}

void GetOrNoButtonView::CancelReveal() {
    if (_cancellationToken) _cancellationToken->Cancel();
    _cancellationToken.reset();
}

Engine::Task<void> GetOrNoButtonView::DoHide(float delay) {
    // A reveal due while the buttons hide would bring the no button back.
    CancelReveal();
    // The hides are gathered and awaited together, so the whole lasts as long as the longest of
    // them, not their sum.
    std::vector<Engine::Task<void>> hides;
    if (auto* animation = _noAnimation.Get()) hides.push_back(animation->DoHide(delay));
    if (auto* animation = _confirmAnimation.Get()) hides.push_back(animation->DoHide(delay));
    if (_adState) {
        if (auto* ad = _adIcon.Get()) hides.push_back(FadeAdIcon(*ad, 0, AdIconHideDuration, *this));
    }
    co_await Engine::Tasks::WhenAll(hides);
}

void GetOrNoButtonView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    reader.ReadRef(fields, "_confirmButton", _confirmButton);
    reader.ReadRef(fields, "_noButton", _noButton);
    reader.ReadRef(fields, "_getButtonIcon", _getButtonIcon);
    reader.ReadRef(fields, "_adIcon", _adIcon);
    reader.ReadRef(fields, "_confirmAnimation", _confirmAnimation);
    reader.ReadRef(fields, "_noAnimation", _noAnimation);
    auto icons = fields.find("_stateIcons");
    if (icons == fields.end() || !icons->is_object()) return;
    for (const auto& [state, name] : StateNames) {
        std::shared_ptr<Engine::Sprite> sprite;
        if (Engine::SpriteAtlasManager::ReadSprite(*icons, name, reader, sprite)) _stateIcons[state] = std::move(sprite);
    }
}

// _stateIcons stays out: it holds shared sprites, which a copy uses together with its source.
void GetOrNoButtonView::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUIAnimation::RemapReferences(map);
    map.Remap(_confirmButton, _noButton, _getButtonIcon, _adIcon, _confirmAnimation, _noAnimation);
}

}  // namespace Geartide::UI::Buttons
