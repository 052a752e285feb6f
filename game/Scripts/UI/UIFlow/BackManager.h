#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Geartide {

// Turns each release of the back key into the close of the top window: the top message box, else
// the top popup, else the top page unless it is a main page. The close goes straight to the
// manager, so a window's own close veto is not asked. Tutorials switch it off while they run.
class BackManager : public Engine::Behaviour {
    ENGINE_COMPONENT(BackManager)

public:
    BackManager() = default;
    BackManager(const BackManager& other) = default;
    ~BackManager() override;

    // On at the start of every run.
    static bool ActiveInput();
    static void SetActiveInput(bool active);

protected:
    void Update() override;

private:
    // The close of one release.
    static void OnBack();
};

}  // namespace Geartide
