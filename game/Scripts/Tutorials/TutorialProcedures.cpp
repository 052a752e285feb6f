/*
 * Gives tutorial steps their shared building blocks. The free functions look up services on each
 * call and mostly do nothing or return null when one is absent. The wait classes run an action at
 * once if its condition already holds, or else keep a subscription as a member and drop it before
 * the action runs. The pointer classes are coroutines in which Release may arrive while Point is
 * still suspended, so both sides talk through flags and check their object references again after
 * each wait.
 */
#include "Scripts/Tutorials/TutorialProcedures.h"

#include <exception>
#include <stdexcept>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/RegistrationTable/IRegistrationTable.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Extensions/NiceAnimation.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/AnyTrigger.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "Scripts/Tutorials/TutorialHighLight.h"
#include "Scripts/Tutorials/TutorialStep.h"
#include "Scripts/Tutorials/Views/TutorialArrowView.h"
#include "Scripts/Tutorials/Views/TutorialHandView.h"
#include "Scripts/Tutorials/Views/TutorialMask.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/UIFlow/PageManager.h"

namespace Geartide::Tutorials {

using Core::Systems::CameraSystem::CameraWorkActor;

namespace Procedures {

LoadService* Loader() { return Tools::Services::Get<LoadService>(); }

std::shared_ptr<TutorialsConfig> Config() {
    auto* configs = Tools::Services::Get<ConfigsService>();
    return configs ? configs->Get<TutorialsConfig>() : nullptr;
}

Triggers::TriggersService* Triggers() { return Tools::Services::Get<Triggers::TriggersService>(); }

CorePage* InGamePage() { return PageManager::GetPage<CorePage>(); }

// Without a loader the step still completes, so the tutorial goes on. The step is held by
// reference across the wait and must outlive the load.
Engine::Task<void> Preload(TutorialStep& step, std::vector<AssetReference> references) {
    step.OnStarted();
    if (LoadService* loader = Loader()) co_await loader->Preload(std::move(references));
    step.OnCompleted();
}

// Not a coroutine itself: kept is filled in during the call, before the returned task is awaited.
Engine::Task<void> PreloadPointer(TutorialStep& step, Pointer pointer, AssetReference& kept) {
    if (auto config = Config()) kept = pointer == Pointer::Hand ? config->HandViewReference() : config->ArrowViewReference();
    return Preload(step, {kept});
}

void Unload(TutorialStep& step, AssetReference& reference) {
    step.OnStarted();
    if (LoadService* loader = Loader()) loader->Unload({reference});
    reference = AssetReference();
    step.OnCompleted();
}

TutorialArrowView* CreateArrow(const AssetReference& reference, const glm::vec3& position) {
    LoadService* loader = Loader();
    auto* arrow = loader ? loader->Instantiate<TutorialArrowView>(reference) : nullptr;
    if (arrow) arrow->GetTransform()->SetPosition(position);
    return arrow;
}

// The arrow is checked again after the wait, since it may be destroyed while it hides.
Engine::Task<void> HideAndDestroy(Engine::Ref<TutorialArrowView> arrow) {
    if (!arrow) co_return;
    co_await arrow->DoHide(0);
    if (arrow) Engine::Object::Destroy(arrow->GetSceneObject());
}

Engine::Transform* ReceptionDesk(BaseCoreController& core) {
    auto* queue = core.GetSystem<ClientsQueueSystem>();
    IRegistrationTable* desk = queue ? queue->FindClosestTable(glm::vec3(0.0f)) : nullptr;
    return desk ? desk->Transform() : nullptr;
}

CameraShot StartShot(BaseCoreController& core, Engine::Transform* target, bool manual) {
    Brannock::World* world = core.World();
    if (!world || !target) return nullptr;
    CameraWorkActor::Data data;
    data.CameraType = CameraType::Basic;
    data.Target = Engine::Ref<Engine::Transform>(target);
    data.ManualElapse = manual;
    data.CanBeInterrupted = false;
    return CameraWorkActor::Queue(*world, std::make_shared<CameraWorkActor>(std::move(data)));
}

// Accepts a null shot, and clearing the caller's pointer makes a second call harmless to the shot.
void Dispose(CameraShot& shot) {
    if (shot) shot->Dispose();
    shot.reset();
}

}  // namespace Procedures

void CoreWait::Then(std::function<void(BaseCoreController&)> action) {
    if (BaseCoreController* core = WorldManager::CoreController()) {
        action(*core);
        return;
    }
    // Unsubscribing first keeps a later core's start from running the action again. A raise with a
    // null core ends the wait without running it.
    _inited = WorldManager::RunnerInited.Subscribe([this, action = std::move(action)](BaseCoreController* core) {
        _inited.Reset();
        if (core) action(*core);
    });
}

GraphTriggerWait::GraphTriggerWait() = default;

// Unsubscribes before disposing, so nothing the trigger raises while it is disposed can reach the
// action.
GraphTriggerWait::~GraphTriggerWait() {
    _triggered.Reset();
    if (_trigger) _trigger->Dispose();
}

namespace {

// The id and the whole-number level of a graph node, from the entry's parameters under the keys;
// false, with the error logged, when either is missing or the level is no whole number.
bool ReadNode(const TutorialRunnerConfig& config, const char* idKey, const char* levelKey, std::string& id,
              int32_t& level) {
    try {
        id = config.Param(idKey);
        const std::string& text = config.Param(levelKey);
        // The inner catch adds the runner type and the key to the parser's message, so the log
        // points to the config entry; the outer one logs that or a missing parameter and turns it
        // into false.
        try {
            level = TutorialsConfig::ParseInt(text);
        } catch (const std::exception& e) {
            throw std::runtime_error("Tutorial runner [" + config.RunnerType() + "] parameter [" + levelKey + "]: " + e.what());
        }
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
        return false;
    }
}

}  // namespace

void GraphTriggerWait::ArmOnNode(BaseCoreController& core, const TutorialRunnerConfig& config, const char* idKey,
                                 const char* levelKey, NodeKind kind, std::function<void()> fired) {
    std::string id;
    int32_t level = 0;
    if (!ReadNode(config, idKey, levelKey, id, level)) return;
    auto* triggers = core.GetSystem<Triggers::TriggerSystem>();
    if (!triggers) return;
    Arm(core,
        kind == NodeKind::Room ? triggers->FindTriggerForRoom(id, level, true)
                               : triggers->FindTriggerForMarker(id, level, true),
        std::move(fired));
}

void GraphTriggerWait::Arm(BaseCoreController& core, std::unique_ptr<Triggers::AnyTrigger> trigger,
                           std::function<void()> fired) {
    if (!trigger) return;
    _trigger = std::move(trigger);
    _triggered = _trigger->Triggered.Subscribe([this, fired = std::move(fired)] {
        _triggered.Reset();
        // The raise runs over a snapshot of its listeners: the trigger may go here.
        std::unique_ptr<Triggers::AnyTrigger> done = std::move(_trigger);
        done->Dispose();
        done.reset();
        // By now _trigger is empty and IsArmed is false, so the action may arm this same object
        // again.
        fired();
    });
    // Added only after subscribing, so a trigger that fires as soon as it is added is not missed.
    // The world gets a bare pointer; ownership stays here.
    core.AddActor(_trigger.get()).Forget();
}

// Without a triggers service the action is dropped, not put off. Unlocks of other features leave
// the wait in place.
void FeatureWait::Then(const std::string& featureName, std::function<void()> action) {
    Triggers::TriggersService* triggers = Procedures::Triggers();
    if (!triggers) return;
    if (triggers->IsFeatureReady(featureName)) {
        action();
        return;
    }
    _unlocked = triggers->FeatureUnlocked().Subscribe(
        [this, featureName, action = std::move(action)](const std::string& unlocked) {
            if (unlocked != featureName) return;
            _unlocked.Reset();
            action();
        });
}

// The hand reference is read only after the mask has been shown, and a coroutine does not copy
// what a reference parameter refers to, so the caller must keep it alive until then.
Engine::Task<void> ButtonPointer::Point(UI::Buttons::FeatureButton& button, const AssetReference& hand,
                                        std::function<void()> beforeMask) {
    _button = Engine::Ref<UI::Buttons::FeatureButton>(&button);
    _pointing = true;
    NiceAnimation::Change(*button.GetTransform(), nullptr, 1.25f, 0.8f);
    if (beforeMask) beforeMask();
    co_await TutorialMask::Show(button);
    _pointing = false;
    // Reached with a release asked for, or the button gone, while the mask was coming. Neither the
    // hand nor the highlight exists yet, so hiding the mask is all there is to undo.
    if (_releaseAsked || !_button) {
        co_await TutorialMask::Hide();
        co_return;
    }
    LoadService* loader = Procedures::Loader();
    if (auto* view = loader ? loader->Instantiate<TutorialHandView>(hand) : nullptr) {
        view->Hide();
        view->GetTransform()->SetParent(button.GetTransform(), false);
        view->GetTransform()->SetLocalPosition(glm::vec3(0.0f, 0.0f, -1.0f));
        view->Play();
        _hand = Engine::Ref<TutorialHandView>(view);
    }
    TutorialHighLight::Highlight({&button});
    _highlighted = true;
}

// The flag makes repeated calls do nothing, so a step may call this early and Release can still
// call it later.
void ButtonPointer::Unhighlight() {
    if (!_highlighted) return;
    _highlighted = false;
    // The tutorial's end may have put every lifted object back already.
    if (auto* button = _button.Get(); button && TutorialHighLight::IsHighlighted(*button->GetSceneObject()))
        TutorialHighLight::Unhighlight(*button);
}

Engine::Task<void> ButtonPointer::Release() {
    // Point still owns the mask here, so this only leaves a request and finishes at once: the
    // caller's await ends before the mask is hidden.
    if (_pointing) {
        _releaseAsked = true;
        co_return;
    }
    Unhighlight();
    // The member is emptied before the wait, so a second Release during the animation does not
    // hide or destroy the same hand twice.
    Engine::Ref<TutorialHandView> hand = std::move(_hand);
    _hand = {};
    // The mask and the hand hide side by side, and the hand is destroyed only once both are done.
    std::vector<Engine::Task<void>> hiding{TutorialMask::Hide()};
    if (hand) hiding.push_back(hand->HideAnimated());
    co_await Engine::Tasks::WhenAll(hiding);
    if (hand) Engine::Object::Destroy(hand->GetSceneObject());
}

Engine::Task<void> ControlPointer::Point(Brannock::UI::Element& control, Engine::Transform& handParent,
                                         const AssetReference& hand) {
    _control = Engine::Ref<Brannock::UI::Element>(&control);
    LoadService* loader = Procedures::Loader();
    Engine::Ref<TutorialHandView> view(loader ? loader->Instantiate<TutorialHandView>(hand) : nullptr);
    _hand = view;
    if (view) {
        view->Hide();
        view->GetTransform()->SetParent(&handParent, false);
        view->GetTransform()->SetLocalPosition(glm::vec3(0.0f, 0.0f, -150.0f));
    }
    co_await Engine::Tasks::Delay(300);
    // If Release comes 100 ms into the delay, it takes the hand away itself; at 300 ms this check
    // sees _released and leaves without lifting the control. The flag is not set back, so one
    // object serves one pointing.
    if (_released || !_control) co_return;
    if (view) view->Play();
    TutorialHighLight::Highlight({&control});
    _highlighted = true;
}

// Sets the flag before anything else, so a Point still in its delay stops whether or not there is
// a hand to remove.
Engine::Task<void> ControlPointer::Release() {
    _released = true;
    if (_highlighted) {
        _highlighted = false;
        if (auto* control = _control.Get(); control && TutorialHighLight::IsHighlighted(*control->GetSceneObject()))
            TutorialHighLight::Unhighlight(*control);
    }
    Engine::Ref<TutorialHandView> hand = std::move(_hand);
    _hand = {};
    if (!hand) co_return;
    co_await hand->HideAnimated();
    if (hand) Engine::Object::Destroy(hand->GetSceneObject());
}

}  // namespace Geartide::Tutorials
