#pragma once

// What the tutorials' steps share: the waits before a runner starts, the view assets' preload and
// unload, the arrows over the station, the camera shots, and the hand pointing at a button.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Engine {
class Transform;
}
namespace Brannock::UI {
class Element;
}

namespace Geartide {
class BaseCoreController;
class CorePage;
class LoadService;
namespace Core::Systems::CameraSystem {
class CameraWorkActor;
}
namespace Triggers {
class AnyTrigger;
class TriggersService;
}
namespace UI::Buttons {
class FeatureButton;
}
}  // namespace Geartide

namespace Geartide::Tutorials {

class TutorialArrowView;
class TutorialHandView;
class TutorialRunnerConfig;
class TutorialStep;
class TutorialsConfig;

using AssetReference = Engine::RemoteContent::AssetReference;
using CameraShot = std::shared_ptr<Core::Systems::CameraSystem::CameraWorkActor>;

namespace Procedures {

LoadService* Loader();
std::shared_ptr<TutorialsConfig> Config();
Triggers::TriggersService* Triggers();
CorePage* InGamePage();

// The preload step: OnStarted, the references preloaded, OnCompleted.
Engine::Task<void> Preload(TutorialStep& step, std::vector<AssetReference> references);
// The tutorials' pointers in the config: the hand and the arrow.
enum class Pointer { Hand, Arrow };
// The preload step of a tutorial that points with one of them: the config's reference kept in the
// runner's (kept as it was without a config), then preloaded as Preload does.
Engine::Task<void> PreloadPointer(TutorialStep& step, Pointer pointer, AssetReference& kept);
// The unload step: OnStarted, the reference unloaded and cleared, OnCompleted.
void Unload(TutorialStep& step, AssetReference& reference);

// An arrow from the reference at a world position, not shown yet; null when it cannot be made.
TutorialArrowView* CreateArrow(const AssetReference& reference, const glm::vec3& position);
Engine::Task<void> HideAndDestroy(Engine::Ref<TutorialArrowView> arrow);

// The reception desk nearest the world origin; null without one.
Engine::Transform* ReceptionDesk(BaseCoreController& core);
// A shot of the target of the camera type Basic, not interruptible: until disposed when manual,
// else 1.5 s of world time. Null without a world or a target.
CameraShot StartShot(BaseCoreController& core, Engine::Transform* target, bool manual);
void Dispose(CameraShot& shot);

}  // namespace Procedures

// Runs an action with the running core: at once when there is one, else when it is inited.
class CoreWait {
public:
    void Then(std::function<void(BaseCoreController&)> action);

private:
    Engine::ScopedSubscription _inited;
};

// Holds a progression graph trigger in the world until it fires, then runs an action once (the
// trigger is disposed first).
class GraphTriggerWait {
public:
    GraphTriggerWait();
    ~GraphTriggerWait();
    GraphTriggerWait(const GraphTriggerWait&) = delete;
    GraphTriggerWait& operator=(const GraphTriggerWait&) = delete;

    // Nothing is armed without a trigger (the graph has no such node).
    void Arm(BaseCoreController& core, std::unique_ptr<Triggers::AnyTrigger> trigger, std::function<void()> fired);
    enum class NodeKind { Room, Marker };
    // Arms on the trigger of the graph node the entry names under the keys (an id and a whole-number
    // level); nothing is armed, with the error logged, when either is missing or the level is no
    // whole number.
    void ArmOnNode(BaseCoreController& core, const TutorialRunnerConfig& config, const char* idKey,
                   const char* levelKey, NodeKind kind, std::function<void()> fired);
    bool IsArmed() const { return _trigger != nullptr; }

private:
    std::unique_ptr<Triggers::AnyTrigger> _trigger;
    Engine::ScopedSubscription _triggered;
};

// Runs an action once a feature is ready: at once, or on the first unlock of that name.
class FeatureWait {
public:
    void Then(const std::string& featureName, std::function<void()> action);
    void Cancel() { _unlocked.Reset(); }

private:
    Engine::ScopedSubscription _unlocked;
};

// Runs an action when no popup is open: at once, or when a popup of class T has closed (popups of
// other classes closing keep it waiting).
class PopupWait {
public:
    template <class T>
    void ThenAfter(std::function<void()> action) {
        ThenAfter([](const Popup& popup) { return typeid(popup) == typeid(T); }, std::move(action));
    }
    void ThenAfter(std::function<bool(const Popup&)> waitedFor, std::function<void()> action) {
        if (!PopupManager::TopContext()) {
            action();
            return;
        }
        _closed = Popup::CloseCompleted.Subscribe(
            [this, waitedFor = std::move(waitedFor), action = std::move(action)](Popup* popup) {
                if (!popup || !waitedFor(*popup)) return;
                _closed.Reset();
                action();
            });
    }

private:
    Engine::ScopedSubscription _closed;
};

// The hand pointing at a button of the in-game page under the mask's hole: the button pulsed, the
// mask shown over it, the hand tapping at it, the button lifted onto the tutorial layer. Release
// undoes it; a release while the mask is still coming puts the mask away once it is there.
class ButtonPointer {
public:
    // beforeMask runs after the pulse, before the mask is shown.
    Engine::Task<void> Point(UI::Buttons::FeatureButton& button, const AssetReference& hand,
                             std::function<void()> beforeMask = nullptr);
    // Puts the button back on its layer; the mask and the hand stay until Release.
    void Unhighlight();
    Engine::Task<void> Release();

private:
    Engine::Ref<UI::Buttons::FeatureButton> _button;
    Engine::Ref<TutorialHandView> _hand;
    bool _pointing = false;
    bool _releaseAsked = false;
    bool _highlighted = false;
};

// The hand tapping at a control inside a window, lifted onto the tutorial layer 300 ms after it
// came. Release undoes it.
class ControlPointer {
public:
    Engine::Task<void> Point(Brannock::UI::Element& control, Engine::Transform& handParent, const AssetReference& hand);
    Engine::Task<void> Release();

private:
    Engine::Ref<Brannock::UI::Element> _control;
    Engine::Ref<TutorialHandView> _hand;
    bool _released = false;
    bool _highlighted = false;
};

}  // namespace Geartide::Tutorials
