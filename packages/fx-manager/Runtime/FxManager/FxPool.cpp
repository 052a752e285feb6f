/*
 * Keeps idle effect copies in one queue per name and makes new ones when a queue runs dry. Init
 * stores the entries and starts Prewarm, which fills the queues over several frames. Get takes
 * from the front and falls back on Create; Release resets a copy and puts it at the back. Get can
 * be used while Prewarm is still running, since Create needs only the stored entries.
 */
#include "FxManager/FxPool.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

FxPool& FxPool::Instance() {
    if (FxPool* pool = s_instance.Get()) return *pool;
    Engine::SceneObject* object = Engine::SceneObject::Create("FXsPool");
    Engine::Object::DontDestroyOnLoad(object);
    object->GetTransform()->SetPosition(glm::vec3(1000, 1000, 0));
    FxPool* pool = object->AddComponent<FxPool>();
    s_instance = Engine::Ref<FxPool>(pool);
    return *pool;
}

Engine::Transform* FxPool::Transform() { return Instance().GetTransform(); }

void FxPool::Init(std::vector<Fx> entries, std::function<void()> onComplete) {
    FxPool& pool = Instance();
    // Stored before the routine starts, because Prewarm reads _objects.
    pool._objects = std::move(entries);
    pool.StartRoutine(pool.Prewarm(std::move(onComplete)));
}

Engine::Routine FxPool::Prewarm(std::function<void()> onComplete) {
    int made = 0;
    // By index: the entries may be replaced by a later Init while this runs.
    for (size_t i = 0; i < _objects.size(); ++i) {
        if (!_objects[i].Template) {
            Engine::Debug::LogError("FX is missing");
            continue;
        }
        // Copied, because a later Init may replace _objects while the co_await below is suspended,
        // and a reference would then dangle.
        const Fx entry = _objects[i];
        for (int copy = 0; copy < entry.InstancesCount; ++copy) {
            PoolableFx* effect = InstantiatePoolableFx(entry, Transform(), glm::vec3(0));
            _pool[entry.Name()].push_back(Engine::Ref<PoolableFx>(effect));
            // The count runs on across entries: with 3 copies of one and 12 of the next, the
            // breaks come after copies 1 and 11.
            if (made % 10 == 0) co_await Engine::WaitForNextFrame{};
            ++made;
        }
    }
    if (onComplete) onComplete();
}

PoolableFx* FxPool::Get(std::string_view name, Engine::Transform* parent, const glm::vec3& position) {
    FxPool& pool = Instance();
    auto it = pool._pool.find(name);
    while (it != pool._pool.end() && !it->second.empty()) {
        Engine::Ref<PoolableFx> next = it->second.front();
        it->second.pop_front();
        PoolableFx* effect = next.Get();
        if (!effect) continue;  // destroyed since: dropped for good
        effect->SetInUse(true);
        effect->GetTransform()->SetParent(parent, true);
        effect->GetTransform()->SetPosition(position);
        // Removes the streak left by the move from the parking place; the trails stay off until
        // Play.
        effect->ClearTrails();
        return effect;
    }
    // Reached when the name has no queue or nothing alive is left in it. The new copy enters the
    // queue only once it is released.
    return Create(name, parent, position);
}

PoolableFx* FxPool::Create(std::string_view name, Engine::Transform* parent, const glm::vec3& position) {
    for (const Fx& entry : Instance()._objects) {
        // The template is tested first because InstantiatePoolableFx dereferences it.
        if (entry.Template && entry.Name() == name) return InstantiatePoolableFx(entry, parent, position);
    }
    Engine::Debug::LogWarning("FX " + std::string(name) + " not exist");
    return nullptr;
}

PoolableFx* FxPool::InstantiatePoolableFx(const Fx& entry, Engine::Transform* parent, const glm::vec3& position) {
    Engine::SceneObject* copy = entry.Template->Instantiate(parent, true);
    auto* effect = copy->AddComponent<PoolableFx>();
    effect->Name = entry.Name();
    // Has to come before ClearTrails, which works on the trails collected here.
    effect->Init();
    effect->SetInUse(true);
    copy->GetTransform()->SetLocalPosition(position);
    effect->ClearTrails();
    return effect;
}

void FxPool::Release(PoolableFx& effect) {
    // Reset comes first, so that a copy in the queue is already stopped and parked.
    effect.Reset();
    Instance()._pool[effect.Name].push_back(Engine::Ref<PoolableFx>(&effect));
}

int FxPool::IdleCount(std::string_view name) {
    auto& pool = Instance()._pool;
    auto it = pool.find(name);
    return it == pool.end() ? 0 : static_cast<int>(it->second.size());
}
