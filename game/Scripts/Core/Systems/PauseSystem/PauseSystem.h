#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "World/BaseSystem.h"

namespace Geartide {

// Stops world time while a page other than the in-game page is on top. A popup or message box
// only re-applies a pause the pages already ask for; a message box alone never pauses.
class PauseSystem : public Brannock::BaseSystem<> {
public:
    PauseSystem();
    ~PauseSystem() override;

    // True when the top page is not the in-game page (or no page is open). The upgrade popup on top
    // pauses too; it joins this test when the game has one.
    static bool NeedPause();

    void AddActor(Brannock::IActor* actor) override { (void)actor; }
    void RemoveActor(Brannock::IActor* actor) override { (void)actor; }
    void Dispose() override;

private:
    void OnPageOpenStarted();
    void TryPause();
    void TryResume();
    void SetFactor(float value);

    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Geartide
