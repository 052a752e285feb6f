#pragma once

#include <string>

#include "ObjectPool/Pool.h"

namespace Brannock::ObjectPool {

class CorePoolItem : public PoolItem {};

class CorePoolComponent final : public PoolableComponent<std::string> {
    ENGINE_COMPONENT(CorePoolComponent)
};

// The game's pool of the station's world actors.
class CorePool final : public Pool<CorePool, CorePoolItem, CorePoolComponent, std::string> {};

}  // namespace Brannock::ObjectPool
