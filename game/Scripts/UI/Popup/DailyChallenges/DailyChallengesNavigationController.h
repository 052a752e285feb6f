#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/DailyChallenges/TaskType.h"

namespace Engine {
class Transform;
}

namespace Geartide {

class BaseCoreController;

namespace UI::DailyChallenges {

// Sends the player to where a task can be advanced: camera shots on its place in the running
// station, or another screen. Every hint closes the challenges popup (ClosePopup), before its shots
// play or its screen opens; a hint that finds no place only closes it.
class DailyChallengesNavigationController {
public:
    Engine::Event<> ClosePopup;

    void TryShowTaskGoal(Geartide::DailyChallenges::TaskType taskType);
    // Queues a shot on the target in the running core; nothing without one.
    void MoveCamera(Engine::Transform* target);

private:
    void Close() { ClosePopup.Raise(); }
};

}  // namespace UI::DailyChallenges
}  // namespace Geartide
