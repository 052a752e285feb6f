/*
 * Fills a sequence's timeline before playback: the public calls become inserts, shifts or a longer
 * duration on the shared core, then return the handle for chaining. Items() is the gate to that
 * core and throws once the sequence has started. Tweens also go through Place(), which checks them
 * before anything on the timeline moves, so a refused tween leaves the sequence as it was.
 */
#include "Engine/Tweening/Sequence.h"

#include <stdexcept>

namespace Engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenControl(std::move(core)) {}

detail::SequenceCore& Sequence::Items() const {
    auto& core = static_cast<detail::SequenceCore&>(Core());
    if (core.started) throw std::logic_error("A sequence that has started takes no more items.");
    return core;
}

void Sequence::Place(const Tween& tween, float at, bool prepend) {
    auto& items = Items();
    const auto& item = tween.CorePointer();
    if (!item) throw std::invalid_argument("An empty tween cannot join a sequence.");
    if (item.get() == &items) throw std::invalid_argument("A sequence cannot hold itself.");
    if (item->nested || item->started || !item->active)
        throw std::invalid_argument("Only a tween that has not started and is in no sequence can join one.");
    // Shift first, so that the new item is not moved along with the old ones. An endless item
    // counts as one loop, since its total would be infinite: a delay of 0.5 and a duration of 2
    // shift by 2.5.
    if (prepend) items.ShiftItems(item->delay + (item->loops < 0 ? item->duration : item->TotalDuration()));
    items.Insert(at, item, nullptr);
}

Sequence& Sequence::Append(const Tween& tween) {
    Place(tween, Items().duration, false);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Place(tween, Items().lastInsert, false);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Place(tween, at, false);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    Place(tween, 0, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto& items = Items();
    if (seconds > 0) items.duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (seconds > 0) Items().ShiftItems(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& items = Items();
    items.Insert(items.duration, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    Items().Insert(at, nullptr, std::move(callback));
    return *this;
}

}  // namespace Engine
