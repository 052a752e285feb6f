#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Configs/CarriableType.h"

namespace Engine {
class Transform;
}

namespace Geartide {

class BaseCoreController;
class CoreRequestView;
class MainCharacterSystem;

// The driver of one request button of the in-game page: it keeps the objects that wait for the
// player and shows the button while there are any. The first press since the list last shrank
// shows the first waiting object; later presses show where the item is picked up, until the
// player carries one, and then the waiting object again.
class BaseAdditionalController {
public:
    BaseAdditionalController() = default;
    BaseAdditionalController(const BaseAdditionalController&) = delete;
    BaseAdditionalController& operator=(const BaseAdditionalController&) = delete;
    virtual ~BaseAdditionalController() = default;

    // Binds the button: shown (animated) when something waits, else hidden at once.
    void SetRequestView(CoreRequestView* coreRequestView);
    CoreRequestView* GetCoreRequestView() const { return _coreRequestView.Get(); }

    // The first press since the list last shrank; the default value before it.
    Engine::DateTime LastClickTime;
    bool IsCameraInProcess() const { return *_isCameraInProcess; }

    // Null without a running core.
    static BaseCoreController* CoreController();

    // The first waiting object's transform; null when none waits.
    virtual Engine::Transform* CurrentObjectPoint() const = 0;
    // Where the item is picked up: the location's first storage room; null without one.
    virtual Engine::Transform* StoragePoint() const = 0;
    virtual int ObjetsCount() const = 0;
    // What the player has to carry.
    virtual CarriableType TargetType() const = 0;

    // A press of the bound button.
    void OnCoreRequestViewClick();

protected:
    // The running core's storage room slot.
    static Engine::Transform* FindStoragePoint();
    // The list shrank: the next press is a first one again.
    void ResetLastClickTime() { LastClickTime = Engine::DateTime(); }
    void ShowView();
    void HideView();

private:
    Geartide::MainCharacterSystem* MainCharacterSystem() const;
    void MoveCamera(Engine::Transform* target);

    Engine::Ref<CoreRequestView> _coreRequestView;
    Engine::ScopedSubscription _click;
    // Shared with the shot's end, which may come after the driver is gone.
    std::shared_ptr<bool> _isCameraInProcess = std::make_shared<bool>(false);
};

}  // namespace Geartide
