/*
 * Takes the player from the in-game page to a free ability upgrade. The core wait arms a graph
 * trigger, and its callback queues the steps and starts them. OpenStep unlocks the feature and
 * brings the player to the upgrade popup; UpgradeStep picks up that popup, waits for its abilities
 * layout and points at the free button. The hand reference on the runner is loaded before both and
 * unloaded after them, so the queue order has to hold.
 */
#include "Scripts/Tutorials/Skills/SkillsTutorialRunner.h"

#include <functional>
#include <typeinfo>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Popup/Upgrade/AbilitiesUpgradeLayout.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide::Tutorials {

using UI::Upgrade::AbilitiesUpgradeLayout;
using UI::Upgrade::UpgradePopup;

SkillsTutorialRunner::~SkillsTutorialRunner() = default;

void SkillsTutorialRunner::Subscribe() {
    _core.Then([this](BaseCoreController& core) { Arm(core); });
}

void SkillsTutorialRunner::Arm(BaseCoreController& core) {
    _coreController = &core;
    _trigger.ArmOnNode(core, Config(), IdKey, LevelKey, GraphTriggerWait::NodeKind::Marker,
                       [this] { OnTriggered(); });
}

void SkillsTutorialRunner::OnTriggered() {
    _queue.Add(std::make_unique<Skills::PrepareStep>(*this));
    _queue.Add(std::make_unique<Skills::OpenStep>(*this));
    _queue.Add(std::make_unique<Skills::UpgradeStep>(*this));
    _queue.Add(std::make_unique<Skills::UnloadStep>(*this));
    Start();
}

namespace Skills {

namespace {

// Matches the exact class: null gives false, and so would a popup derived from UpgradePopup.
bool IsUpgradePopup(const Popup* popup) { return popup && typeid(*popup) == typeid(UpgradePopup); }

}  // namespace

void PrepareStep::Prepare() {
    Procedures::PreloadPointer(*this, Procedures::Pointer::Hand, _runner.HandViewReference()).Forget();
}

void OpenStep::Prepare() {
    OnStarted();
    Run().Forget();
}

Engine::Task<void> OpenStep::Run() {
    // Unlocked before the button is looked up, so the feature opens even if the hand cannot be
    // shown.
    if (auto* triggers = Procedures::Triggers()) triggers->UnlockFeature(SkillsTutorialRunner::Feature);
    CorePage* page = Procedures::InGamePage();
    UI::Buttons::FeatureButton* button = page ? page->UpgradeButton() : nullptr;
    if (!button) {
        Engine::Debug::LogError("[SkillsTutorialRunner] the in-game page has no upgrade button");
        co_return;
    }
    co_await _pointer.Point(*button, _runner.HandViewReference());
    // Two events of one popup are used: the start of opening takes the hand away, and the end of
    // opening completes the step, so UpgradeStep can expect the popup to be there.
    _openStarted = Popup::OpenStarted.Subscribe([this](Popup* popup) {
        if (!IsUpgradePopup(popup)) return;
        _openStarted.Reset();
        _pointer.Release().Forget();
    });
    _openCompleted = Popup::OpenCompleted.Subscribe([this](Popup* popup) {
        if (!IsUpgradePopup(popup)) return;
        _openCompleted.Reset();
        OnCompleted();
    });
}

void UpgradeStep::Prepare() {
    OnStarted();
    Run().Forget();
}

Engine::Task<void> UpgradeStep::Run() {
    // Held as a Ref because the popup may close during the wait below; both the condition and the
    // code after it test for that.
    Engine::Ref<UpgradePopup> popup(PopupManager::GetPopup<UpgradePopup>());
    // Named first: a lambda made into a std::function inside co_await is destroyed twice by GCC 12.
    std::function<bool()> abilities = [popup] {
        // A missing popup also ends the wait, which could otherwise go on for good. With the popup
        // open on another layout the cast gives null, the result is false and the wait continues.
        return !popup || dynamic_cast<AbilitiesUpgradeLayout*>(popup->CurrentLayout()) != nullptr;
    };
    co_await Engine::Tasks::WaitUntil(abilities);
    // Looked up afresh, since the wait may have ended because the popup went away rather than
    // because the layout appeared.
    auto* layout = popup ? dynamic_cast<AbilitiesUpgradeLayout*>(popup->CurrentLayout()) : nullptr;
    Brannock::UI::BaseButton* button = layout ? layout->FreeButton() : nullptr;
    if (!button) {
        Engine::Debug::LogError("[SkillsTutorialRunner] the abilities layout has no free upgrade button");
        co_return;
    }
    // Subscribed before the hand is awaited, so a press made while it is still arriving is not
    // lost.
    _click = button->Click.Subscribe([this] { OnClick().Forget(); });
    co_await _pointer.Point(*button, *button->GetTransform(), _runner.HandViewReference());
}

Engine::Task<void> UpgradeStep::OnClick() {
    // Dropped first, so pressing again while the hand is being released does not run this a second
    // time.
    _click.Reset();
    co_await _pointer.Release();
    OnCompleted();
}

// Queued after UpgradeStep, which completes once its pointer has let go of the hand.
void UnloadStep::Prepare() { Procedures::Unload(*this, _runner.HandViewReference()); }

}  // namespace Skills
}  // namespace Geartide::Tutorials
