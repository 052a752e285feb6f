/*
 * Counts a badge's number towards a new value instead of swapping it. DoSetValue is the animated
 * way in: it starts the show or hide without awaiting it, then awaits Animation, whose steps write
 * CurrentValue and the label. On completion the count goes through SetValue, so both ways in end
 * in the same state.
 */
#include "Scripts/Notifications/ItemNotificationCounterView.h"

#include <cmath>
#include <string>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "UIFramework/Text/Text.h"

namespace Geartide::Notifications {

ItemNotificationCounterView::~ItemNotificationCounterView() = default;

void ItemNotificationCounterView::WriteLabel(int32_t value) {
    // A badge without a label still keeps its value and runs its count.
    if (auto* label = _labelAmount.Get()) label->SetValue(std::to_string(value));
}

void ItemNotificationCounterView::SetValue(int32_t value) {
    ItemNotificationView::SetValue(value);
    if (value > 0) WriteLabel(value);
}

Engine::Task<void> ItemNotificationCounterView::DoSetValue(int32_t value) {
    StopSequence();
    // A stopped count leaves the fraction it had reached, say 4.8, and the new count starts from
    // there.
    const float old = CurrentValue;
    if (old == 0) {
        CurrentValue = static_cast<float>(value);
        WriteLabel(value);
    }
    if (value <= 0)
        DoHide().Forget();
    else
        DoShow().Forget();
    if (old != 0) co_await Animation(value, CountDuration);
}

void ItemNotificationCounterView::SetValueFromAnimation(float value) {
    CurrentValue = value;
    // Counting from 3 to 7, a step of 4.8 still reads 4.
    WriteLabel(static_cast<int32_t>(std::floor(value)));
}

Engine::Task<void> ItemNotificationCounterView::Animation(int32_t value, float duration) {
    StopSequence();
    const float end = static_cast<float>(value);
    auto count = Engine::Tweens::To([this] { return CurrentValue; }, [this](float step) { SetValueFromAnimation(step); },
                                    end, duration);
    auto sequence = Engine::Tweens::NewSequence();
    sequence.Append(count);
    if (auto* label = _labelAmount.Get()) {
        // The punch runs beside the count for a quarter of its time: 0.3 s gives 0.075 s.
        sequence.Join(Engine::TransformTweens::PunchScale(*label->GetTransform(), glm::vec3(LabelPunch), duration / 4,
                                                          0, 1));
    }
    sequence.SetTarget(this);
    // A stopped count leaves Sequence to whoever stopped it.
    sequence.OnComplete([this, value] {
        CurrentValue = static_cast<float>(value);
        // Cleared before SetValue, whose StopSequence would otherwise kill the sequence that is
        // just completing.
        Sequence = Engine::Sequence();
        SetValue(value);
        if (auto* label = _labelAmount.Get()) label->GetTransform()->SetLocalScale(glm::vec3(1));
    });
    Sequence = sequence;
    co_await sequence.AwaitCompletion();
}

void ItemNotificationCounterView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    ItemNotificationView::ReadFields(fields, reader);
    reader.ReadRef(fields, "_labelAmount", _labelAmount);
}

void ItemNotificationCounterView::RemapReferences(const Engine::ReferenceMap& map) {
    ItemNotificationView::RemapReferences(map);
    map.Remap(_labelAmount);
}

}  // namespace Geartide::Notifications
