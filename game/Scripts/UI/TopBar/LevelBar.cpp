/*
 * Draws experience, level number and progress fill, either at once or as one animated sequence.
 * _currentLevel is the level last applied in full: it picks the threshold in the text and tells
 * NeedUpdate whether the level has moved on. An animated count takes its target level and fill at
 * the start and commits them together on completion, so a killed count leaves Value and
 * _currentLevel as they were.
 */
#include "Scripts/UI/TopBar/LevelBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Extensions/ImageExtension.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/NiceAnimation.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/TopBar/CountTween.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFlyFx.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

float LevelBar::Fill(float progress) {
    // Progress 0.97 gives 0.94, while 1.0 and 1.2 both give 1. The cap keeps a nearly finished
    // level from looking complete.
    return progress < 1.0f ? std::clamp(progress, 0.0f, FillCap) : std::clamp(progress, 0.0f, 1.0f);
}

const Configs::LevelsConfig* LevelBar::Levels() {
    // A missing service or config is not remembered as such, so each call retries until one is
    // found. UpdateText leaves the threshold out until then.
    if (!_levelsConfig) {
        if (!_configsService) _configsService = Tools::Services::Get<ConfigsService>();
        if (_configsService) _levelsConfig = _configsService->Get<Configs::LevelsConfig>();
    }
    return _levelsConfig.get();
}

int32_t LevelBar::CurrencyValue() {
    Data::PlayerDataManager* player = Player();
    return player ? player->Experience() : 0;
}

int32_t LevelBar::PlayerLevel() {
    Data::PlayerDataManager* player = Player();
    return player ? player->Level() : 1;
}

float LevelBar::CurrentFill() {
    Data::PlayerDataManager* player = Player();
    return Fill(player ? player->LevelProgress() : 0.0f);
}

void LevelBar::SetFill(float fill) {
    if (Brannock::UI::Image* image = _imageProgressFill.Get()) image->SetFillAmount(fill);
}

void LevelBar::SetLabel(int32_t level) {
    if (MultiText* label = _labelLevel.Get()) label->SetValue(std::to_string(level));
}

// The level is compared as well as the experience, so a level change alone triggers a redraw.
// Before the first apply _currentLevel is -1, which differs from the fallback level 1 too.
bool LevelBar::NeedUpdate() { return CurrencyValue() != Value() || PlayerLevel() != _currentLevel; }

std::string LevelBar::UpdateText(float value) {
    std::string text = MathExtensions::ToShortString(ToInt(value));
    // The entry at index L is the threshold of level L + 1, the next one; the last level (and a
    // level not drawn yet) has none to show.
    const Configs::LevelsConfig* levels = Levels();
    // With ten configured levels, level 3 reads index 3 and level 10 fails the size check, so its
    // text has no slash part.
    if (levels && _currentLevel >= 0 && static_cast<std::size_t>(_currentLevel) < levels->LevelConfigs().size())
        text += "/" + MathExtensions::ToShortString(
                          levels->LevelConfigs()[static_cast<std::size_t>(_currentLevel)].RequiredExp());
    return text;
}

void LevelBar::ApplyInstantlyForce() {
    SetFill(CurrentFill());
    // Set before the base class runs, because UpdateText takes its threshold from _currentLevel.
    _currentLevel = PlayerLevel();
    SetLabel(_currentLevel);
    BaseTopBar::ApplyInstantlyForce();
}

void LevelBar::ApplyLevel() {
    // With -1 here NeedUpdate reports a difference even when the experience and level are the ones
    // already drawn.
    _currentLevel = -1;
    ApplyInstantly();
}

Engine::Task<void> LevelBar::Animation(int32_t value, float duration, float delay) {
    // The previous count goes first: its kill step clears _sequence and must not run after the new
    // sequence is stored there.
    KillSequence();
    // The flight moves out of _currencyFx into a holder shared by the two end callbacks, so this
    // count alone decides when it is stopped.
    auto flight = std::make_shared<Flight>(std::exchange(_currencyFx, nullptr));
    Engine::Ref<LevelBar> self(this);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // The text counts on the threshold of the level shown; Value stays until the count completes.
    sequence.Insert(0, CountTween([self] { return self ? self->Value() : 0; },
                                  [self](int32_t shown) {
                                      if (self) self->WriteText(self->UpdateText(static_cast<float>(shown)));
                                  },
                                  value, duration));
    if (MultiText* text = Text())
        sequence.Insert(0, Engine::TransformTweens::PunchScale(*text->GetTransform(), glm::vec3(0.45f), duration * 0.25f,
                                                               0, 1));
    // Level and fill are read once, before the delay. If the player gains more during the count,
    // NeedUpdate still finds a difference afterwards.
    const int32_t level = PlayerLevel();
    const float fill = CurrentFill();
    if (Brannock::UI::Image* image = _imageProgressFill.Get()) {
        if (level == _currentLevel) {
            sequence.Insert(0, ImageExtension::FillAmountTo(*image, fill, duration).SetEase(Engine::Ease::OutQuart));
        } else {
            // Several levels at once wrap the fill only once.
            Engine::Sequence wrap = Engine::Tweens::NewSequence();
            // The full 1.0 goes past FillCap on purpose of the wrap: a duration of 1 second spends
            // 0.5 filling up and 0.5 rising from empty to the new fill.
            wrap.Append(ImageExtension::FillAmountTo(*image, 1.0f, duration * 0.5f).SetEase(Engine::Ease::OutQuart));
            wrap.AppendCallback([self, level] {
                LevelBar* me = self.Get();
                if (!me) return;
                me->SetFill(0);
                // Just the label changes here. _currentLevel keeps the old level until completion,
                // so the text goes on counting against the old threshold.
                me->SetLabel(level);
                if (MultiText* label = me->_labelLevel.Get()) NiceAnimation::Change(*label->GetTransform(), {}, 1.25f, 0.8f);
            });
            wrap.Append(ImageExtension::FillAmountTo(*image, fill, duration * 0.5f).SetEase(Engine::Ease::OutQuart));
            sequence.Insert(0, wrap);
        }
    }
    sequence.SetDelay(delay).SetTarget(this);
    sequence.OnComplete([self, flight, value, level, fill] {
        LevelBar* me = self.Get();
        if (!me) return;
        // Must precede UpdateText, which would otherwise print the threshold of the old level. The
        // label and fill are written again below so that the end state does not depend on the
        // tweens.
        me->_currentLevel = level;
        me->SetValue(value);
        me->WriteText(me->UpdateText(static_cast<float>(value)));
        me->ResetTextScale();
        me->SetLabel(level);
        me->SetFill(fill);
        // The handle and the flight are let go before OnAnimationComplete, so a count started from
        // there is not overwritten, and a later kill step finds no flight to stop.
        me->_sequence = {};
        *flight = nullptr;
        me->OnAnimationComplete();
    });
    sequence.OnKill([self, flight] {
        // The flight is stopped even if the bar itself is gone, which is why this comes before the
        // check on self.
        if (*flight) Vfx::CurrencyFlyFx::StopFx(std::exchange(*flight, nullptr));
        LevelBar* me = self.Get();
        if (!me) return;
        me->_sequence = {};
        me->ResetTextScale();
    });
    _sequence = sequence;
    co_await sequence.AwaitCompletion();
}

void LevelBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseTopBar::ReadFields(fields, reader);
    reader.ReadRef(fields, "_labelLevel", _labelLevel);
    reader.ReadRef(fields, "_imageProgressFill", _imageProgressFill);
}

void LevelBar::RemapReferences(const Engine::ReferenceMap& map) {
    BaseTopBar::RemapReferences(map);
    map.Remap(_labelLevel, _imageProgressFill);
}

}  // namespace Geartide
