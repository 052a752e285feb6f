/*
 * Turns window events into one flag that gates the clocks of two other systems. The start of an
 * opening or the end of a closing recomputes it from the managers' current state, and ManualUpdate
 * passes the frame's delta on while it is set. Setup has to come first, since it looks up the
 * systems that receive the delta.
 */
#include "Scripts/Core/Offers/OffersSystem.h"

#include "Scripts/Core/Offers/Vehicles/VehiclesSystem.h"
#include "Scripts/Core/Offers/IVisitorsTimer.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "World/World.h"

namespace Geartide::Core::Offers {

OffersSystem::OffersSystem() {
    _subscriptions.emplace_back(Page::OpenStarted.Subscribe([this](Page*) { Evaluate(); }));
    _subscriptions.emplace_back(Page::CloseCompleted.Subscribe([this](Page*) { Evaluate(); }));
    _subscriptions.emplace_back(Popup::OpenStarted.Subscribe([this](Popup*) { Evaluate(); }));
    _subscriptions.emplace_back(Popup::CloseCompleted.Subscribe([this](Popup*) { Evaluate(); }));
    _subscriptions.emplace_back(MessageBox::OpenStarted.Subscribe([this](MessageBox*) { Evaluate(); }));
    _subscriptions.emplace_back(MessageBox::CloseCompleted.Subscribe([this](MessageBox*) { Evaluate(); }));
}

OffersSystem::~OffersSystem() { _subscriptions.clear(); }

bool OffersSystem::NeedPause() {
    // One of the three is enough, so closing a popup while a message box is still open leaves time
    // stopped.
    return !PageManager::IsMainPageOnTop() || PopupManager::TopContext() != nullptr ||
           MessageManager::TopContext() != nullptr;
}

void OffersSystem::OnActorAdded(OffersViewContainer* container) {
    // The first container holds the place until it is itself removed; a later one is ignored.
    if (!_container) _container = container;
}

void OffersSystem::OnActorRemoved(OffersViewContainer* container) {
    if (_container.Get() == container) _container = Engine::Ref<OffersViewContainer>();
}

void OffersSystem::Setup(Brannock::World& world) {
    _visitorsSystem = world.GetSystem<IVisitorsTimer>();
    _vehiclesSystem = world.GetSystem<VehiclesSystem>();
    BaseSystem::Setup(world);
}

void OffersSystem::ManualUpdate(float deltaTime) {
    if (!_isActive) return;
    if (_visitorsSystem) _visitorsSystem->UpdateTimer(deltaTime);
    if (_vehiclesSystem) _vehiclesSystem->UpdateTimer(deltaTime);
}

void OffersSystem::Dispose() {
    // With the subscriptions gone no window event reaches this object, and the null systems below
    // make ManualUpdate do nothing even if _isActive is still true.
    _subscriptions.clear();
    _container = Engine::Ref<OffersViewContainer>();
    _visitorsSystem = nullptr;
    _vehiclesSystem = nullptr;
    BaseSystem::Dispose();
}

}  // namespace Geartide::Core::Offers
