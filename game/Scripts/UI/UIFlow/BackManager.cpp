/*
 * Polls the back key and closes at most one window per release, asking the managers from message
 * boxes down to pages. The first layer with a top window ends the search, so a popup under a
 * message box stays open.
 */
#include "Scripts/UI/UIFlow/BackManager.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Input/Input.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide {

namespace {
struct BackState {
    bool activeInput = true;
};
Engine::HostLocal<BackState> s_state;
}  // namespace

BackManager::~BackManager() = default;

bool BackManager::ActiveInput() { return s_state.Get().activeInput; }
void BackManager::SetActiveInput(bool active) { s_state.Get().activeInput = active; }

void BackManager::Update() {
    // A release that comes while input is off is dropped, not kept for later.
    if (!ActiveInput() || !Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) return;
    OnBack();
}

void BackManager::OnBack() {
    if (MessageManager::TopContext()) {
        MessageManager::CloseLast();
        return;
    }
    if (PopupManager::TopContext()) {
        PopupManager::CloseLast();
        return;
    }
    PageManager::CloseLast();
}

}  // namespace Geartide
