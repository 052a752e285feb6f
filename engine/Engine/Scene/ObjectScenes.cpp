/*
 * Carries out Object's destroy and instantiate calls by passing them to the scene manager, the
 * cloner or the template. The object behind ObjectScenes holds no state of its own: destroy calls
 * look up the current SceneManager each time, so one instance serves whichever manager is current.
 */
#include "Engine/Scene/ObjectScenes.h"

#include <stdexcept>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneCloner.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace Engine::detail {

class SceneObjects final : public IObjectScenes {
public:
    void Destroy(Object& obj, float delaySeconds) override { SceneManager::Current().RequestDestroy(obj, delaySeconds); }
    void DestroyImmediate(Object& obj) override { SceneManager::Current().DestroyNow(obj); }
    void DontDestroyOnLoad(Object& obj) override { SceneManager::Current().DontDestroyOnLoad(obj); }

    SceneObject* Clone(const SceneObject& original, Transform* parent, bool worldPositionStays,
                       const glm::vec3* position, const glm::quat* rotation) override {
        return SceneCloner::Clone(original, parent, worldPositionStays, position, rotation);
    }

    Object* CloneOwnerOf(const Object& component, Transform* parent, bool worldPositionStays) override {
        // Accepts only a component with an owner, because the whole owning object is what gets
        // cloned.
        auto* c = dynamic_cast<const Component*>(&component);
        if (!c || !c->GetSceneObject())
            throw std::invalid_argument("Instantiate needs a component attached to an object.");
        // The cloner fills this map from originals to clones, which is how the new counterpart of
        // c is found afterwards.
        ReferenceMap map;
        SceneObject* clone =
            SceneCloner::Clone(*c->GetSceneObject(), parent, worldPositionStays, nullptr, nullptr, &map);
        if (!clone) return nullptr;
        // Null when the map has no entry for c, so a caller can get null although the object
        // itself was cloned.
        return map.Find(c);
    }

    SceneObject* Instantiate(const Template& original, Transform* parent, bool worldPositionStays) override {
        return original.Instantiate(parent, worldPositionStays);
    }

    SceneObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent) override {
        return original.Instantiate(position, rotation, parent);
    }
};

IObjectScenes& ObjectScenes() {
    // Built on the first call and shared by all later ones.
    static SceneObjects scenes;
    return scenes;
}

}  // namespace Engine::detail
