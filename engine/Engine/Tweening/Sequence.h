#pragma once

#include <functional>
#include <memory>

#include "Engine/Tweening/Tween.h"

namespace Engine {

// Tweens and callbacks placed on one timeline (Tweens::NewSequence). Its items are placed before it
// starts; a tween placed in it is its own from then on and moves only with it. Times in seconds;
// an item's own delay counts from its place.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the place of the item added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    // At the start, moving everything else later by its length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    operator Tween() const { return Tween(_core); }  // NOLINT: a sequence is a tween

private:
    detail::SequenceCore& Items() const;
    void Place(const Tween& tween, float at, bool prepend);
};

}  // namespace Engine
