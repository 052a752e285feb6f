#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Tweening/Tween.h"

namespace Engine {

// Tweens stepped by their owner on its own clock (the world steps its world-time tweens so).
class TweenGroup {
public:
    // Switches the tween to manual updating and adds it.
    void Add(const Tween& tween);
    // Steps every active tween; the ones that ended leave the group. Tweens added meanwhile are
    // stepped from the next call on.
    void Update(float deltaTime);
    std::size_t Count() const { return _tweens.size() + _arriving.size(); }
    // Lets go of every tween without killing it.
    void Clear();

private:
    std::vector<Tween> _tweens;
    std::vector<Tween> _arriving;
    bool _updating = false;
};

}  // namespace Engine
