/*
 * Declares a staff actor who leaves the stack itself to a carry controller and keeps just a flag
 * saying whether it holds items. The flag decides whether he may idle. Both scene references come
 * from template fields and are remapped when the object is copied.
 */
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Staff/AssistantActor.h"

namespace Geartide {

// A storekeeper: carries snacks from the snack storage to empty vending machines. His stack and
// his body are on his root, where storages and machines detect carriers.
class StorekeeperActor : public AssistantActor {
    ENGINE_COMPONENT(StorekeeperActor)

public:
    static constexpr int BaseCapacity = 3;
    // Hashed once, so that animator calls pass an integer instead of the name.
    static inline const int IsCarrying = Engine::Animator::StringToHash("IsCarrying");

    StorekeeperActor() = default;
    // IActor and IPoolable are virtual bases, so this constructor has to initialise them itself.
    // _carryState and _hasItems are left out on purpose of the list: a copy starts unsubscribed
    // and empty-handed. The two references still name the source's objects until RemapReferences
    // runs.
    StorekeeperActor(const StorekeeperActor& other)
        : IActor(other), IPoolable(other), AssistantActor(other), _carryController(other._carryController),
          _tempItemsContainer(other._tempItemsContainer) {}

    AgentType Type() const override { return AgentType::Storekeeper; }
    bool IsIdleAvailable() const override { return !_hasItems; }
    // True just while he stands still in an idle; the carry flag plays no part here.
    bool NeedInterruptIdle() const override { return !IsMoving && IsInIdle(); }
    std::pair<int, int> GetAnimationBorder() const override { return {6, 10}; }

    int CarriedItemsCount() const;
    int Capacity() const;
    AssistantCarryController* CarryController() const { return _carryController.Get(); }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    Engine::Task<void> SetSkin(AssetReference reference, bool isMale) override;
    using AgentActor::SetSkin;
    void OnReleased() override;

    // Fields: those of the staff member, _carryController, _tempItemsContainer.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnStaffInit() override;

private:
    void OnCarryStateChanged(bool hasItems);

    // May be null; the counts then read 0 and no carry state is followed.
    Engine::Ref<AssistantCarryController> _carryController;
    Engine::Ref<Engine::Transform> _tempItemsContainer;
    // Replacing or destroying it ends the previous subscription.
    Engine::ScopedSubscription _carryState;
    bool _hasItems = false;
};

}  // namespace Geartide
