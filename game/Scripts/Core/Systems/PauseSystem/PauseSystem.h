#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "World/BaseSystem.h"

namespace Geartide {

// Stops world time while a page other than the in-game page, or the upgrade popup, is on top. A
// message box only re-applies a pause the pages or popups already ask for; alone it never pauses.
class PauseSystem : public Brannock::BaseSystem<> {
public:
    PauseSystem();
    ~PauseSystem() override;

    // True when the top page is not the in-game page (or no page is open), or when the top popup is
    // one that pauses (the upgrade popup).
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
