#pragma once

#include <string>

#include "ObjectPool/Pool.h"

namespace Brannock::ObjectPool {

class CoreTooltipPoolItem : public PoolItem {};

class CoreTooltipPoolComponent final : public PoolableComponent<std::string> {
    ENGINE_COMPONENT(CoreTooltipPoolComponent)
};

// The game's pool of world tooltips and their parts; copies are made on demand.
class CoreTooltipPool final : public Pool<CoreTooltipPool, CoreTooltipPoolItem, CoreTooltipPoolComponent, std::string> {};

}  // namespace Brannock::ObjectPool
