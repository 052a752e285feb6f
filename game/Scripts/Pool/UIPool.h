#pragma once

#include <string>

#include "ObjectPool/Pool.h"

namespace Brannock::ObjectPool {

class UIPoolItem : public PoolItem {};

class UIPoolComponent final : public PoolableComponent<std::string> {
    ENGINE_COMPONENT(UIPoolComponent)
};

// The game's pool of windows' repeated views and the top bar.
class UIPool final : public Pool<UIPool, UIPoolItem, UIPoolComponent, std::string> {};

}  // namespace Brannock::ObjectPool
