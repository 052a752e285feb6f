/*
 * Shows one level of the ability track as a pooled row and moves it between its locked, current,
 * previous and received looks. Init fills in the texts and icons and sets the look at once;
 * OnUpgraded later plays the change from locked to bought. Both go through UpdateView, which works
 * out the target look first and then either sets it or animates to it. The progress and unlock
 * tweens are kept in members, so that a new update, a release to the pool or the destructor can
 * stop them.
 */
#include "Scripts/UI/Popup/Upgrade/AbilityLevelView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "FxManager/FxManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Extensions/ImageExtension.h"
#include "Scripts/Extensions/TweenShortcuts.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Groups/FadeGroup.h"

namespace Geartide::UI::Upgrade {

namespace {

int32_t TokensBalance() {
    auto* data = Tools::Services::FindService<DataService>();
    Data::PlayerDataManager* player = data ? data->Player() : nullptr;
    return player ? player->GetQuantity(Currency::ExperienceTokens) : 0;
}

// Works on its own copy, so the stored template colours passed in keep their alpha.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

void SetActive(Engine::Component* component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}

}  // namespace

// Copies what comes from the template. The level, the config and the tweens are left out, as they
// belong to one row in use and are set by Init and the updates.
AbilityLevelView::AbilityLevelView(const AbilityLevelView& other)
    : Element(other),
      _levelContainer(other._levelContainer),
      _descriptionContainer(other._descriptionContainer),
      _levelText(other._levelText),
      _lockedLevelText(other._lockedLevelText),
      _bonusText(other._bonusText),
      _description(other._description),
      _fadeGroup(other._fadeGroup),
      _levelBadge(other._levelBadge),
      _bonusIcon(other._bonusIcon),
      _frame(other._frame),
      _abilityIcon(other._abilityIcon),
      _overlay(other._overlay),
      _progressBar(other._progressBar),
      _progress(other._progress),
      _levelBadgeSprite(other._levelBadgeSprite),
      _levelBadgeLockedSprite(other._levelBadgeLockedSprite),
      _bonusIconSprite(other._bonusIconSprite),
      _bonusIconLockedSprite(other._bonusIconLockedSprite),
      _lockedTextColor(other._lockedTextColor),
      _bonusTextColor(other._bonusTextColor),
      _descriptionColor(other._descriptionColor),
      _lockedColor(other._lockedColor),
      _currentFrameColor(other._currentFrameColor),
      _receveidFrameColor(other._receveidFrameColor),
      _lockedLevelTextAniamtion(other._lockedLevelTextAniamtion),
      _unlockedLevelTextAnimation(other._unlockedLevelTextAnimation) {}

// The tweens drive this row's images and must not run on after it.
AbilityLevelView::~AbilityLevelView() { KillTweens(); }

void AbilityLevelView::KillTweens() {
    if (_unlockTween.IsActive()) _unlockTween.Kill();
    if (_progressTween.IsActive()) _progressTween.Kill();
}

// The level config is kept by address, so it must stay alive until OnReleased or the next Init.
// For the next level to buy, isLocked and isCurrent are both true. Both level texts get the
// number, because the look decides which of them is visible.
void AbilityLevelView::Init(std::shared_ptr<const AbilitiesConfig> config, const AbilityLevelConfig& levelConfig,
                            bool isLocked, bool isCurrent, bool isPrev) {
    _abilitiesConfig = std::move(config);
    _levelConfig = &levelConfig;
    const std::string level = std::to_string(levelConfig.Level());
    if (auto* text = _levelText.Get()) text->SetValue(level);
    if (auto* text = _lockedLevelText.Get()) text->SetValue(level);
    if (auto* text = _description.Get()) text->SetValue(_abilitiesConfig ? _abilitiesConfig->GetDescription(levelConfig.Level()) : "");
    if (auto* text = _bonusText.Get()) text->SetValue(levelConfig.GetBonus());
    if (auto* icon = _abilityIcon.Get()) icon->SetSprite(_abilitiesConfig ? _abilitiesConfig->GetIcon(levelConfig.SpriteId()) : nullptr);
    // A level whose bonus names an ability is a special skill; the layout uses this to choose
    // between applying a skill and applying stats.
    _isSpecialSkill = !levelConfig.Bonus().AbilityId().empty();
    UpdateView(isCurrent, isPrev, isLocked, false).Forget();
}

// isCurrent is tested first because the current row is locked too and would otherwise read 0. With
// a price of 50, a balance of 20 gives 0.4 and a balance of 80 is capped at 1. A price of 0 counts
// as full, which also avoids dividing by zero.
float AbilityLevelView::CalculateProgress(bool isCurrent, bool isLocked) const {
    if (isCurrent) {
        const int32_t price = TokensAmount();
        const float ratio = price == 0 ? 1.0f : static_cast<float>(TokensBalance()) / static_cast<float>(price);
        return std::min(ratio, 1.0f);
    }
    return isLocked ? 0.0f : 1.0f;
}

Engine::Task<void> AbilityLevelView::UpdateProgress(float value, bool withAnimation) {
    // A tween still running would go on writing the fill amount over the new value, also when that
    // one is set at once.
    if (_progressTween.IsActive()) _progressTween.Kill();
    Brannock::UI::Image* progress = _progress.Get();
    if (!progress) co_return;
    if (!withAnimation) {
        progress->SetFillAmount(value);
        co_return;
    }
    _progressTween = ImageExtension::FillAmountTo(*progress, value, ProgressDuration);
    co_await _progressTween.AwaitCompletion();
}

// Treats the row as the current one whatever its stored state; the layout calls it when a purchase
// has made this row the next to buy.
Engine::Task<void> AbilityLevelView::UpdateProgressBar(bool withAnimation) {
    return UpdateProgress(CalculateProgress(true, false), withAnimation);
}

// Sets isLocked for the row and brings its parts to the matching look, at once or over a sequence
// of about 0.7 seconds. The task ends when the parts have finished.
Engine::Task<void> AbilityLevelView::UpdateView(bool isCurrent, bool isPrev, bool isLocked, bool withAnimation) {
    Engine::Ref<AbilityLevelView> self(this);
    _isLocked = isLocked;
    // An unfinished unlock sequence would still change colours and alphas after the new look is
    // set.
    if (_unlockTween.IsActive()) _unlockTween.Kill();
    Brannock::UI::Image* frame = _frame.Get();
    SetActive(frame, !isLocked);
    // The order of the tests matters. The previous row gets the current frame colour with its own
    // alpha; the others get a colour with alpha 0, so their frame starts out invisible.
    Engine::Color frameColor = isPrev                    ? _currentFrameColor
                               : (isLocked || isCurrent) ? WithAlpha(_lockedColor, 0)
                                                         : WithAlpha(_receveidFrameColor, 0);
    if (frame) frame->SetColor(Engine::ToColor32(frameColor));

    // The badge and the level text look locked on the current row as well, while the bonus icon,
    // the overlay and the text colours follow isLocked alone.
    const bool lockedLook = isLocked || isCurrent;
    std::shared_ptr<Engine::Sprite> badgeSprite = lockedLook ? _levelBadgeLockedSprite : _levelBadgeSprite;
    std::shared_ptr<Engine::Sprite> bonusSprite = isLocked ? _bonusIconLockedSprite : _bonusIconSprite;
    const float overlayAlpha = isLocked ? 1.0f : 0.0f;
    const Engine::Color bonusColor = isLocked ? _lockedTextColor : _bonusTextColor;
    const Engine::Color descriptionColor = isLocked ? _lockedTextColor : _descriptionColor;

    std::vector<Engine::Task<void>> all;
    all.push_back(UpdateProgress(CalculateProgress(isCurrent, isLocked), withAnimation));
    if (!withAnimation) {
        if (auto* badge = _levelBadge.Get()) badge->SetSprite(badgeSprite);
        if (auto* icon = _bonusIcon.Get()) icon->SetSprite(bonusSprite);
        if (auto* overlay = _overlay.Get()) {
            ImageExtension::SetAlpha(*overlay, overlayAlpha);
            overlay->GetSceneObject()->SetActive(isLocked);
        }
        if (auto* text = _bonusText.Get()) text->SetColor(bonusColor);
        if (auto* text = _description.Get()) text->SetColor(descriptionColor);
        all.push_back(ChangeLevelTextState(lockedLook, false));
    } else {
        if (auto* badge = _levelBadge.Get())
            if (auto* effect = FxManager::Get(UpgradeLevelVfx, badge->GetTransform())) effect->Play();
        PoolableFx* descriptionEffect =
            _descriptionContainer ? FxManager::Get(UpgradeAbilityVfx, _descriptionContainer.Get()) : nullptr;
        // The effect is played 0.1 seconds later through a raw pointer; this Ref to its transform
        // tells the callback whether the effect still exists.
        Engine::Ref<Engine::Transform> effectTransform(descriptionEffect ? descriptionEffect->Transform() : nullptr);
        // The frame already has its final colour from above. Its alpha starts at 0 so that the
        // fade at 0.4 seconds can bring it in.
        if (frame) ImageExtension::SetAlpha(*frame, 0);

        // The cross-fades run on their own delays beside the sequence.
        if (auto* badge = _levelBadge.Get()) ImageExtension::CrossFade(*badge, badgeSprite, 0.1f, 0);
        if (auto* icon = _bonusIcon.Get()) ImageExtension::CrossFade(*icon, bonusSprite, 0.15f, 0.4f);
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        sequence.InsertCallback(0.1f, [descriptionEffect, effectTransform] {
            if (effectTransform) descriptionEffect->Play();
        });
        // The text colours switch at the moment the frame and overlay fades begin. The colours are
        // captured by value, and the row is checked through the Ref since it may be gone by then.
        sequence.InsertCallback(0.4f, [self, bonusColor, descriptionColor] {
            if (!self) return;
            if (auto* text = self->_bonusText.Get()) text->SetColor(bonusColor);
            if (auto* text = self->_description.Get()) text->SetColor(descriptionColor);
        });
        if (frame) sequence.Insert(0.4f, TweenShortcuts::FadeTo(*frame, 1, 0.2f).SetEase(Engine::Ease::InOutSine));
        if (auto* overlay = _overlay.Get())
            sequence.Insert(0.4f, TweenShortcuts::FadeTo(*overlay, overlayAlpha, 0.3f).SetEase(Engine::Ease::InOutSine));
        sequence.SetTarget(this);
        sequence.Play();
        // Kept in the member so that KillTweens and the next UpdateView can stop it.
        _unlockTween = sequence;
        // The sequence is passed as a parameter and so lives in the coroutine; a capture would be
        // lost with the temporary lambda.
        all.push_back([](Engine::Sequence tween) -> Engine::Task<void> { co_await tween.AwaitCompletion(); }(sequence));
        all.push_back(ChangeLevelTextState(lockedLook, true));
    }
    co_await Engine::Tasks::WhenAll(all);
    // The row may have been destroyed during the wait, so its members are out of reach until this
    // check.
    if (!self) co_return;
    // In the animated case the overlay must stay active until its fade, from 0.4 to 0.7 seconds,
    // is over; only then is it switched off.
    SetActive(_overlay.Get(), isLocked);
}

// Swaps the two texts that show the same number, one for the locked look and one for the unlocked
// look, so that one of them stays active.
Engine::Task<void> AbilityLevelView::ChangeLevelTextState(bool isLocked, bool withAnimation) {
    MultiText* wanted = isLocked ? _lockedLevelText.Get() : _levelText.Get();
    MultiText* other = isLocked ? _levelText.Get() : _lockedLevelText.Get();
    BaseUIAnimation* wantedAnimation = isLocked ? _lockedLevelTextAniamtion.Get() : _unlockedLevelTextAnimation.Get();
    BaseUIAnimation* otherAnimation = isLocked ? _unlockedLevelTextAnimation.Get() : _lockedLevelTextAniamtion.Get();
    if (!withAnimation) {
        SetActive(wanted, true);
        if (wantedAnimation) wantedAnimation->Show();
        SetActive(other, false);
        if (otherAnimation) otherAnimation->Hide();
        co_return;
    }
    // Hidden before it is activated, so the text does not appear at full strength before its show
    // animation starts. The other text stays active until its hide animation has ended.
    if (wantedAnimation) wantedAnimation->Hide();
    SetActive(wanted, true);
    Engine::Ref<MultiText> otherText(other);
    std::vector<Engine::Task<void>> all;
    if (wantedAnimation) all.push_back(wantedAnimation->DoShow(0));
    if (otherAnimation) all.push_back(otherAnimation->DoHide(0));
    co_await Engine::Tasks::WhenAll(all);
    SetActive(otherText.Get(), false);
}

Engine::Task<void> AbilityLevelView::DoChangeFrameColorToReceived() {
    Brannock::UI::Image* frame = _frame.Get();
    if (!frame) co_return;
    // The image stores alpha as 0 to 255 and the tween wants 0 to 1, so 255 becomes 1. Passing the
    // present alpha back makes the tween change the colour and leave the visibility as it is.
    const float alpha = static_cast<float>(frame->Color().a) / 255.0f;
    Engine::Tween tween = TweenShortcuts::ColorTo(*frame, WithAlpha(_receveidFrameColor, alpha), FrameColorDuration)
                              .SetEase(Engine::Ease::InOutSine);
    co_await tween.AwaitCompletion();
}

// The row becomes the previous one: unlocked, no longer current, with animation. UpdateView clears
// _isLocked, so a further call on a bought row ends at once without replaying the effects.
Engine::Task<void> AbilityLevelView::OnUpgraded() {
    if (!_isLocked) return {};
    return UpdateView(false, true, false, true);
}

// A row waiting in the pool must not go on animating or keep the config alive. Init has to run
// again before the row is reused.
void AbilityLevelView::OnReleased() {
    KillTweens();
    _levelConfig = nullptr;
    _abilitiesConfig.reset();
}

void AbilityLevelView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_levelContainer", _levelContainer);
    reader.ReadRef(fields, "_descriptionContainer", _descriptionContainer);
    reader.ReadRef(fields, "_levelText", _levelText);
    reader.ReadRef(fields, "_lockedLevelText", _lockedLevelText);
    reader.ReadRef(fields, "_bonusText", _bonusText);
    reader.ReadRef(fields, "_description", _description);
    reader.ReadRef(fields, "_fadeGroup", _fadeGroup);
    reader.ReadRef(fields, "_levelBadge", _levelBadge);
    reader.ReadRef(fields, "_bonusIcon", _bonusIcon);
    reader.ReadRef(fields, "_frame", _frame);
    reader.ReadRef(fields, "_abilityIcon", _abilityIcon);
    reader.ReadRef(fields, "_overlay", _overlay);
    reader.ReadRef(fields, "_progressBar", _progressBar);
    reader.ReadRef(fields, "_progress", _progress);
    // Sprites are read through the atlas manager and colours as plain values; the references to
    // other parts go through ReadRef.
    Engine::SpriteAtlasManager::ReadSprite(fields, "_levelBadgeSprite", reader, _levelBadgeSprite);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_levelBadgeLockedSprite", reader, _levelBadgeLockedSprite);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_bonusIconSprite", reader, _bonusIconSprite);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_bonusIconLockedSprite", reader, _bonusIconLockedSprite);
    reader.Read(fields, "_lockedTextColor", _lockedTextColor);
    reader.Read(fields, "_bonusTextColor", _bonusTextColor);
    reader.Read(fields, "_descriptionColor", _descriptionColor);
    reader.Read(fields, "_lockedColor", _lockedColor);
    reader.Read(fields, "_currentFrameColor", _currentFrameColor);
    reader.Read(fields, "_receveidFrameColor", _receveidFrameColor);
    reader.ReadRef(fields, "_lockedLevelTextAniamtion", _lockedLevelTextAniamtion);
    reader.ReadRef(fields, "_unlockedLevelTextAnimation", _unlockedLevelTextAnimation);
}

// Lists the references from ReadFields only. Sprites and colours are not scene objects, so a copy
// keeps them as copied.
void AbilityLevelView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_levelContainer, _descriptionContainer, _levelText, _lockedLevelText, _bonusText, _description, _fadeGroup,
              _levelBadge, _bonusIcon, _frame, _abilityIcon, _overlay, _progressBar, _progress, _lockedLevelTextAniamtion,
              _unlockedLevelTextAnimation);
}

}  // namespace Geartide::UI::Upgrade
