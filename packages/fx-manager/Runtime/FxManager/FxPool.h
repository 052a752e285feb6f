#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/RoutineBehaviour.h"
#include "FxManager/Fx.h"
#include "FxManager/PoolableFx.h"

// The one pool of effect copies, on a persistent object "FXsPool" whose transform, far off at
// (1000, 1000, 0), parks the idle copies. Idle copies wait in a queue per effect name.
class FxPool final : public Engine::RoutineBehaviour {
    ENGINE_COMPONENT_NOT_CLONEABLE(FxPool)

public:
    FxPool() = default;

    // Made on first use, for the running host.
    static FxPool& Instance();
    static Engine::Transform* Transform();

    // Keeps the entries and makes every entry's copies over several frames (a frame break after
    // the 1st copy and after every 10th thereafter); onComplete (may be empty) runs after the last.
    static void Init(std::vector<Fx> entries, std::function<void()> onComplete);
    // The next idle copy of the name, or a new one; null when no entry has the name.
    static PoolableFx* Get(std::string_view name, Engine::Transform* parent, const glm::vec3& position = glm::vec3(0));
    // A new copy of the first entry with the name, or null with the warning "FX <name> not exist".
    static PoolableFx* Create(std::string_view name, Engine::Transform* parent, const glm::vec3& position);
    static PoolableFx* CreateNewObject(std::string_view name, Engine::Transform* parent, const glm::vec3& position) {
        return Create(name, parent, position);
    }
    static PoolableFx* InstantiatePoolableFx(const Fx& entry, Engine::Transform* parent, const glm::vec3& position);
    // Resets the copy and queues it under its name.
    static void Release(PoolableFx& effect);

    // The idle copies of a name (alive or not).
    static int IdleCount(std::string_view name);

private:
    Engine::Routine Prewarm(std::function<void()> onComplete);

    std::vector<Fx> _objects;
    // Looked up by a name's view, so that asking for a literal makes no string.
    std::map<std::string, std::deque<Engine::Ref<PoolableFx>>, std::less<>> _pool;
    static inline Engine::Ref<FxPool> s_instance;
};
