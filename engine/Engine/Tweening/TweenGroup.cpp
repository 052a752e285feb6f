/*
 * Steps a set of tweens by a time the caller supplies, and keeps those added during a step apart
 * until the walk has ended.
 */
#include "Engine/Tweening/TweenGroup.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Debug.h"

namespace Engine {

void TweenGroup::Add(const Tween& tween) {
    Tween t = tween;
    t.SetUpdate(TweenUpdateMode::Manual);
    (_updating ? _arriving : _tweens).push_back(std::move(t));
}

void TweenGroup::Update(float deltaTime) {
    _updating = true;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        if (!_tweens[i].IsActive()) continue;
        try {
            _tweens[i].ManualUpdate(deltaTime);
        } catch (...) {
            // As on the host's clock: a tween that fails is dropped.
            Debug::LogException(std::current_exception());
            _tweens[i].Kill();
        }
    }
    _updating = false;
    // Removal waits until the walk is over, so no index shifts when a callback kills a tween.
    std::erase_if(_tweens, [](const Tween& t) { return !t.IsActive(); });
    for (auto& t : _arriving) _tweens.push_back(std::move(t));
    _arriving.clear();
}

void TweenGroup::Clear() {
    _tweens.clear();
    _arriving.clear();
}

}  // namespace Engine
