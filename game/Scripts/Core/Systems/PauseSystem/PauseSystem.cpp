/*
 * Window events switch the world's update factor between 0 and 1. Windows are not counted: each
 * event asks NeedPause afresh, so a popup that needs no pause, or a close that still leaves one
 * needed, changes nothing.
 */
#include "Scripts/Core/Systems/PauseSystem/PauseSystem.h"

#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "World/World.h"

namespace Geartide {

PauseSystem::PauseSystem() {
    _subscriptions.emplace_back(Page::OpenStarted.Subscribe([this](Page*) { OnPageOpenStarted(); }));
    _subscriptions.emplace_back(Page::CloseCompleted.Subscribe([this](Page*) { TryResume(); }));
    _subscriptions.emplace_back(Popup::OpenStarted.Subscribe([this](Popup*) { TryPause(); }));
    _subscriptions.emplace_back(Popup::CloseCompleted.Subscribe([this](Popup*) { TryResume(); }));
    _subscriptions.emplace_back(MessageBox::OpenStarted.Subscribe([this](MessageBox*) { TryPause(); }));
    _subscriptions.emplace_back(MessageBox::CloseCompleted.Subscribe([this](MessageBox*) { TryResume(); }));
}

PauseSystem::~PauseSystem() { _subscriptions.clear(); }

// Narrower than the camera-work system's check: a popup that does not pause still holds the camera
// shots while world time runs on.
bool PauseSystem::NeedPause() {
    return !PageManager::IsMainPageOnTop() || PopupManager::IsPausingPopupOnTop();
}

// The callbacks hold a bare pointer to this system, so they end here; the factor stays as last
// set.
void PauseSystem::Dispose() { _subscriptions.clear(); }

// Sets the factor both ways, since the in-game page opening can itself be what ends a pause.
void PauseSystem::OnPageOpenStarted() { SetFactor(NeedPause() ? 0.0f : 1.0f); }

void PauseSystem::TryPause() {
    if (NeedPause()) SetFactor(0);
}

void PauseSystem::TryResume() {
    if (!NeedPause()) SetFactor(1);
}

void PauseSystem::SetFactor(float value) {
    // A system not yet set up has no world to pause.
    if (auto* world = World()) world->ChangeUpdateFactor(value, false, 0.3f);
}

}  // namespace Geartide
