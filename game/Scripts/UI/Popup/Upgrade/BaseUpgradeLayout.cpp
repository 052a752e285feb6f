/*
 * Gives a tab its default behaviour: showing and hiding come down to the scene object's active
 * flag, while preloading, scrolling and unloading have nothing to do. An override of Init or Clear
 * must toggle that flag itself or call the base method.
 */
#include "Scripts/UI/Popup/Upgrade/BaseUpgradeLayout.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide::UI::Upgrade {

BaseUpgradeLayout::~BaseUpgradeLayout() = default;

Engine::Task<void> BaseUpgradeLayout::Preload() { return {}; }

Engine::Task<void> BaseUpgradeLayout::Init() {
    GetSceneObject()->SetActive(true);
    return {};
}

Engine::Task<void> BaseUpgradeLayout::ScrollToTargetObject(bool withAnimation) {
    (void)withAnimation;
    return {};
}

void BaseUpgradeLayout::Clear() { GetSceneObject()->SetActive(false); }

Engine::Task<void> BaseUpgradeLayout::Unload() { return {}; }

void BaseUpgradeLayout::ClosePopup() { PopupManager::CloseLast(); }

}  // namespace Geartide::UI::Upgrade
