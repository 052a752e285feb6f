#pragma once

#include <string>

#include "ObjectPool/Pool.h"

namespace Brannock::ObjectPool {

class ShopPoolItem : public PoolItem {};

class ShopPoolComponent final : public PoolableComponent<std::string> {
    ENGINE_COMPONENT(ShopPoolComponent)
};

// The game's pool of the shop's category views; copies are made on demand.
class ShopPool final : public Pool<ShopPool, ShopPoolItem, ShopPoolComponent, std::string> {};

}  // namespace Brannock::ObjectPool
