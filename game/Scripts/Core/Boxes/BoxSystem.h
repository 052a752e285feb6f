#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/AgentsInteractables/IRoutableBox.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/IBoxSystem.h"
#include "Scripts/Triggers/IBoxSource.h"
#include "World/BaseSystem.h"

namespace Geartide {

// The registry of the repair bays: turns a bay's upgrade, finished job and departure into the
// station-wide events the client flow waits for, and answers which bays are free, locked or on
// offer. Lists follow the order the bays were registered in.
class BoxSystem : public Brannock::BaseSystem<BoxContainerActor>,
                  public IBoxSystem,
                  public IRoutableBoxes,
                  public Triggers::IBoxSource {
public:
    BoxSystem() = default;
    ~BoxSystem() override;

    void OnActorAdded(BoxContainerActor* bay) override;
    void OnActorRemoved(BoxContainerActor* bay) override;
    void Dispose() override;

    // The first bay with the id; null when none.
    BoxContainerActor* GetBox(const std::string& boxId) override;
    BoxContainerActor* GetBox(const std::string& boxId) const override;
    std::vector<IBoxContainer*> FindEmptyBoxes() const override;
    std::vector<BoxContainerActor*> FindEmptyBays() const;
    BoxContainerActor* FindEmptyBox() const;
    std::vector<BoxContainerActor*> FindLockedBoxes() const;
    std::vector<BoxContainerActor*> FindUnlockedBoxes() const;
    // A random one whose purchase pad is shown; null when none is.
    BoxContainerActor* FindAnyLockedShownBox() const;
    BoxContainerActor* FindAnyUnlockedShownBox() const;

private:
    template <class Predicate>
    std::vector<BoxContainerActor*> Where(Predicate predicate) const;

    std::map<BoxContainerActor*, std::vector<Engine::ScopedSubscription>> _subscriptions;
};

}  // namespace Geartide
