#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "FxManager/EffectGroup.h"
#include "FxManager/Fx.h"
#include "FxManager/PoolableFx.h"

namespace Engine {
class Host;
class Transform;
}  // namespace Engine

// The registry of named particle effects (the built-in resource "FXs") and the way to the pool.
class FxManager {
public:
    static constexpr const char* ResourceName = "FXs";

    std::vector<EffectGroup> Groups;
    std::vector<Fx> Effects;

    // Raised for every effect reset on its way back to the pool.
    static inline Engine::Event<PoolableFx&> ResetFx;

    // The registry of the running host: loaded on first use, or a blank one ("Created new FXs").
    static FxManager* Instance();
    // Registers Init as a hook after the first scene.
    static void Install(Engine::Host& host);
    // Builds the maps and starts the pool's prewarm.
    static void Init();

    static PoolableFx* Get(std::string_view name, Engine::Transform* parent);
    // Null, with nothing recorded, when the pool has no copy for the name.
    static PoolableFx* Get(std::string_view name, Engine::Transform* parent, const glm::vec3& localPosition,
                           bool autoRelease);
    static PoolableFx* GetAndPlay(std::string_view name, Engine::Transform* parent);
    static PoolableFx* GetAndPlay(std::string_view name, Engine::Transform* parent, const glm::vec3& localPosition,
                                  bool autoRelease);
    // Only an effect handed out and not yet released goes back.
    static void Release(PoolableFx& effect);
    // Every used effect of the group's entries.
    static void Release(const EffectGroup& group);

    // The entry of a name (the first of it); null when none.
    static const Fx* Find(const std::string& name);
    static int UsedCount();

    // {"Groups": [...], "Effects": [...]}
    void FromJson(const nlohmann::json& json);

private:
    std::map<std::string, std::vector<const Fx*>> _effectsByGroup;
    std::map<std::string, const Fx*> _effectsByType;
    std::vector<Engine::Ref<PoolableFx>> _usedEffects;
};
