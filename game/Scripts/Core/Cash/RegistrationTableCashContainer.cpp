/*
 * Sets the amounts paid into two kinds of pile, one with a capacity and a progress display, one
 * without either. The registration table counts what lies on it in _amount, refuses money once
 * that reaches _maxAmount, and returns to zero when the player collects. Both round scaled amounts
 * up to whole units and announce the payment before laying the bundles.
 */
#include "Scripts/Core/Cash/RegistrationTableCashContainer.h"

#include <cmath>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Extensions/ImageExtension.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Services/Services.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

namespace {

// Rounded up in single precision, so that a factor of 1.1 on 10 gives 11.
int32_t CeilToInt(float value) { return static_cast<int32_t>(std::ceil(value)); }

}  // namespace

// The capacity is loaded before the first ShowProgress, so the label shows the configured limit
// from the start. Without the config the limit keeps its initial value.
Engine::Task<void> RegistrationTableCashContainer::OnInit(Brannock::IWorld& world) {
    if (auto* configs = Tools::Services::FindService<ConfigsService>()) {
        const auto constants = co_await configs->GetAsync<Configs::ConstantsConfig>();
        if (constants) _maxAmount = constants->MaxClientsReward();
    }
    ShowProgress(false);
    co_await CashContainer::OnInit(world);
}

void RegistrationTableCashContainer::DropMoney(const glm::vec3& from, const GameResource& reward) {
    // The limit is checked before the payment is added, so the last one may overshoot: with a
    // limit of 100 and 95 lying, a payment of 20 is taken whole, giving 115, and the next is
    // refused.
    if (_amount >= _maxAmount) {
        MoneyDropped().Raise(this, reward, 0);
        return;
    }
    // A reward of 5 at a factor of 1.5 gives 7.5, laid down as 8.
    const int32_t amount = CeilToInt(IncomeFactor() * static_cast<float>(reward.Amount()));
    MoneyDropped().Raise(this, reward, amount);
    GenerateCurrencyStacks(from, GameResource(amount, reward.Currency()));
    // Money that goes straight to the player never fills the pile.
    if (IsPlayerStayInContainer()) return;
    _amount += amount;
    ShowProgress(true);
}

// OnTriggerStay calls this on each physics step while the player is inside. The early return at
// zero keeps it from restarting the progress animation every time.
void RegistrationTableCashContainer::TrySendCash(Engine::Transform* player) {
    CashContainer::TrySendCash(player);
    if (_amount == 0) return;
    _amount = 0;
    ShowProgress(true);
}

// Remembers the number on display, so that an interrupted count resumes from there and not from
// the old target.
void RegistrationTableCashContainer::SetShown(int32_t amount) {
    _animatedAmount = amount;
    if (Engine::TextLabel* text = _progressText.Get())
        text->SetText(MathExtensions::ToShortString(amount) + "/" + MathExtensions::ToShortString(_maxAmount));
}

void RegistrationTableCashContainer::ShowProgress(bool animated) {
    // The earlier animation is stopped first, or two would write the same label. If it had counted
    // to 37 on its way to 50 and the target is now 60, the new one runs from 37 to 60.
    if (_progressTween.IsValid()) _progressTween.Kill();
    // Without a capacity nothing is ever dropped; the pile reads empty.
    const float fill = _maxAmount > 0 ? static_cast<float>(_amount) / static_cast<float>(_maxAmount) : 0.0f;
    Brannock::UI::Image* image = _progressImage.Get();
    if (!animated) {
        if (image) image->SetFillAmount(fill);
        SetShown(_amount);
        return;
    }
    Engine::Sequence progress = Engine::Tweens::NewSequence();
    if (image)
        progress.Insert(0, ImageExtension::FillAmountTo(*image, fill, ProgressDuration).SetEase(Engine::Ease::InOutSine));
    // Counts in float and rounds only for the label; keeping the rounded value would lose the
    // small steps between frames.
    auto counted = std::make_shared<float>(static_cast<float>(_animatedAmount));
    progress.Insert(0, Engine::Tweens::To([counted] { return *counted; },
                                          [this, counted](float v) {
                                              *counted = v;
                                              SetShown(static_cast<int32_t>(std::lround(v)));
                                          },
                                          static_cast<float>(_amount), ProgressDuration)
                           .SetTarget(this));
    progress.SetTarget(this);
    _progressTween = progress;
}

void RegistrationTableCashContainer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    CashContainer::ReadFields(fields, reader);
    reader.ReadRef(fields, "_progressImage", _progressImage);
    reader.ReadRef(fields, "_progressText", _progressText);
}

void RegistrationTableCashContainer::RemapReferences(const Engine::ReferenceMap& map) {
    CashContainer::RemapReferences(map);
    map.Remap(_progressImage);
    map.Remap(_progressText);
}

// The bonus is rounded up before the income factor applies, and the total is rounded up again.
// With a reward of 10, a TipsBonusPercent of 0.15 and a factor of 1.5, the bonus is 2 and the
// total 18. TipsBonusPercent is used as a fraction, so 0.15 adds 15%.
void VendingCashContainer::DropMoney(const glm::vec3& from, const GameResource& reward) {
    const int32_t amount = reward.Amount();
    const int32_t bonus = CeilToInt(static_cast<float>(amount) * TipsBonusPercent());
    const int32_t total = CeilToInt(IncomeFactor() * static_cast<float>(amount + bonus));
    MoneyDropped().Raise(this, reward, total);
    GenerateCurrencyStacks(from, GameResource(total, reward.Currency()));
}

}  // namespace Geartide
