#pragma once

namespace Engine {
class Host;
}

namespace Geartide {

// The game's five keyed pools as a whole: their types, their tables and their advance filling.
class GamePools {
public:
    GamePools() = delete;

    // The pools' components and key enumerations. Idempotent.
    static void RegisterTypes();
    // Each pool builds its tables from its asset once the first scene has loaded, by a hook of its own.
    static void Install(Engine::Host& host);
    // Starts filling UIPool, CorePool and CameraPool in advance, in that order, each on its own
    // root; every key gains one copy per frame. ShopPool and CoreTooltipPool make copies on demand.
    static void StartPrePool();
};

}  // namespace Geartide
