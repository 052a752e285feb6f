#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Physics/RaycastHit.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "UIFramework/Core/ListPool.h"
#include "UIFramework/Core/ObjectPool.h"
#include "UIFramework/Models/RawInputData.h"

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Brannock::UI {

// The answer of the UI raycast for one screen position: the controls under it and where that is
// in the world. Pooled: whoever receives one releases it.
class RaycastResult {
public:
    // A disposable holder of one pooled list.
    template <class T>
    class ListPoolScope {
    public:
        ListPoolScope() : _list(ListPool<T>::Get()) {}
        ~ListPoolScope() { ListPool<T>::Release(_list); }
        ListPoolScope(const ListPoolScope&) = delete;
        ListPoolScope& operator=(const ListPoolScope&) = delete;
        std::vector<T>& List() { return *_list; }

    private:
        std::vector<T>* _list;
    };

    // A latch: once set true it stays true.
    class Check {
    public:
        bool Value() const { return _value; }
        void Set(bool value) { _value = _value || value; }

    private:
        bool _value = false;
    };

    // Taken from the pool not valid with an empty set (Empty and Create), or marked valid.
    static RaycastResult* Empty() { return Create(); }
    static RaycastResult* Create();
    static RaycastResult* EmptyValid() { return CreateValid(); }
    static RaycastResult* CreateValid();

    // Valid results over hits: ray hits are sorted nearest first (those without collider are
    // skipped); point-overlap colliders keep the query's order (nearest the camera first). The walk
    // takes the controls of each hit's object in component order and stops at the first hit none
    // of whose controls lets it through (IThrough).
    static RaycastResult* Create(std::span<Engine::Collider2D* const> colliders, int count,
                                 const glm::vec3& worldPosition);
    static RaycastResult* Create(std::vector<Engine::RaycastHit>& hits, int count, const glm::vec3& worldPosition);
    static RaycastResult* Create(std::vector<Engine::RaycastHit2D>& hits, int count, const glm::vec3& worldPosition);

    ControlSet& Controls() { return *_controls; }
    const ControlSet& Controls() const { return *_controls; }
    glm::vec3 WorldPosition{0, 0, 0};
    // The query hit something (with or without controls).
    bool IsValid = false;

    // Back to the pool; the caller must not touch it afterwards.
    void Release();

    // Results handed out and not yet released (for tests and diagnostics).
    static int32_t CountActive() { return ResultPool().CountActive(); }

private:
    friend class ObjectPool<RaycastResult>;
    static ObjectPool<RaycastResult>& ResultPool();
    // Adds the controls of one hit object; false when the walk stops there.
    bool AddControlsOf(const Engine::SceneObject& hit);

    ControlSet* _controls = nullptr;
};

}  // namespace Brannock::UI
