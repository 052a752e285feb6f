/*
 * Turns a task type into a hint about where to go. TryShowTaskGoal looks up the systems of the
 * running core at the moment of the call, finds a marker, room, car or box that fits the task, and
 * passes its transform to MoveCamera, which queues a camera shot. Some tasks open another screen
 * instead. Each branch raises ClosePopup exactly once, whether or not a place was found, so a new
 * branch has to do the same or the popup stays open.
 */
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesNavigationController.h"

#include <memory>

#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cars/CarsQueueSystem.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSystem.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide::UI::DailyChallenges {

using Core::Systems::CameraSystem::CameraWorkActor;
using Geartide::DailyChallenges::TaskType;

namespace {

// Gives null when no core is running as well as when the core has no such system, so one check at
// the caller covers both. The result is asked for anew each time and not kept, since the core can
// change between hints.
template <class T>
T* System() {
    BaseCoreController* core = WorldManager::CoreController();
    return core ? core->GetSystem<T>() : nullptr;
}

// Passes null through, which lets a failed search go straight into MoveCamera, where a null target
// queues nothing.
Engine::Transform* TransformOf(Engine::Component* component) { return component ? component->GetTransform() : nullptr; }

// A room at level 0 counts as not opened yet and gives null, the same as a room that does not
// exist; from level 1 on it is returned.
BaseRoomContainer* OpenRoom(RoomType type) {
    auto* rooms = System<RoomsSystem>();
    BaseRoomContainer* room = rooms ? rooms->FindRoomByType(type) : nullptr;
    return room && room->Level() > 0 ? room : nullptr;
}

// A car still asking for a delivered part.
CarActor* CarWaitingForPart(const CarsQueueSystem& cars) {
    // The first match in the list's order wins. A car with three extra markers, two of them
    // received, is returned for the third; a car without extra markers is passed over.
    for (CarActor* car : cars.Cars()) {
        if (!car) continue;
        for (DeliveryMarkerActor* marker : car->ExtraMarkers())
            if (marker && !marker->ItemReceived()) return car;
    }
    return nullptr;
}

}  // namespace

void DailyChallengesNavigationController::MoveCamera(Engine::Transform* target) {
    BaseCoreController* core = WorldManager::CoreController();
    if (!target || !core || !core->World()) return;
    CameraWorkActor::Data data;
    data.Target = target;
    // Shots are queued, not played at once, so two calls in a row show their targets one after the
    // other in the order of the calls.
    CameraWorkActor::Queue(*core->World(), std::make_shared<CameraWorkActor>(std::move(data)));
}

void DailyChallengesNavigationController::TryShowTaskGoal(TaskType taskType) {
    switch (taskType) {
        case TaskType::MechanicUpgradeLevel:
        case TaskType::StorekeeperUpgradeLevel: {
            const AgentType type =
                taskType == TaskType::MechanicUpgradeLevel ? AgentType::Mechanic : AgentType::Storekeeper;
            // Both assistant tasks share this branch and differ only in the agent type; the marker
            // asked for is the one at index 0.
            if (auto* markers = System<MarkerSystem>()) MoveCamera(TransformOf(markers->GetAssistantMarker(type, 0)));
            Close();
            return;
        }
        case TaskType::SpendBucks:
            if (auto* markers = System<MarkerSystem>()) MoveCamera(TransformOf(markers->GetAnyActiveMarker<MarkerActor>()));
            Close();
            return;
        case TaskType::SpendExperienceTokens:
        case TaskType::AbilityUpgrades:
            // The popup is closed before the other one is opened, so the close request goes out
            // while the challenges popup is still the current one. When the feature is not ready,
            // the hint ends with the closing.
            Close();
            // The upgrade popup on its abilities tab.
            if (Triggers::IFeatureUnlocks::IsReady(Triggers::FeatureNames::Skills))
                PopupManager::Open<UI::Upgrade::UpgradePopup, UI::Upgrade::UpgradePopupData>({false});
            return;
        case TaskType::SpendGems:
            // Closes first here too; the shop opens on its bucks page only when the store is
            // unlocked and a shop service is found.
            Close();
            if (Triggers::IFeatureUnlocks::IsReady(Triggers::FeatureNames::Store))
                if (auto* shop = Tools::Services::FindService<Shop::IShopPages>()) shop->OpenShop(Shop::ShopCategoryType::Bucks);
            return;
        case TaskType::VendingRefill: {
            BaseRoomContainer* rest = OpenRoom(RoomType::Rest);
            BaseRoomContainer* storage = OpenRoom(RoomType::Storage);
            // The hint makes sense only as a pair, so with either room not opened no shot is
            // queued; with both, the rest room is shown first and the storage second.
            if (rest && storage) {
                MoveCamera(rest->GetTransform());
                MoveCamera(storage->GetTransform());
            }
            Close();
            return;
        }
        case TaskType::VehicleUsage:
            if (auto* offers = System<Core::Offers::DynamicOffersSystem>())
                MoveCamera(TransformOf(offers->FindOffer(Core::Offers::DynamicOfferMarker::DynamicOfferType::VehicleOffer)));
            Close();
            return;
        case TaskType::BoxOpen:
        case TaskType::BoxUpgrade:
            if (auto* boxes = System<BoxSystem>()) {
                // Opening needs a box that is still locked, upgrading one that is already
                // unlocked; in both cases only shown boxes are searched.
                BoxContainerActor* box =
                    taskType == TaskType::BoxOpen ? boxes->FindAnyLockedShownBox() : boxes->FindAnyUnlockedShownBox();
                MoveCamera(TransformOf(box ? box->Marker() : nullptr));
            }
            Close();
            return;
        case TaskType::NewAreaUnlocked: {
            auto* rooms = System<RoomsSystem>();
            auto* markers = System<MarkerSystem>();
            BaseRoomContainer* room = rooms ? rooms->FindAnyLockedRoomApartFromReception() : nullptr;
            // The shot goes to the marker registered under the locked room's id and not to the
            // room itself.
            if (room && markers) MoveCamera(TransformOf(markers->GetMarker<MarkerActor>(room->Id())));
            Close();
            return;
        }
        case TaskType::CompletedOrder:
        case TaskType::FixedBreakage:
            if (auto* cars = System<CarsQueueSystem>()) {
                for (CarActor* car : cars->Cars()) {
                    if (car && !car->IsAllBreakagesFixed()) {
                        MoveCamera(car->GetTransform());
                        // Leaves only the loop, so one car gets a shot however many are still
                        // broken, and Close below still runs.
                        break;
                    }
                }
            }
            Close();
            return;
        case TaskType::BroughtEngine: {
            auto* cars = System<CarsQueueSystem>();
            CarActor* car = cars ? CarWaitingForPart(*cars) : nullptr;
            BaseRoomContainer* storage = OpenRoom(RoomType::Storage);
            // Again both or nothing: the car that waits for the part, then the storage.
            if (car && storage) {
                MoveCamera(car->GetTransform());
                MoveCamera(storage->GetTransform());
            }
            Close();
            return;
        }
        case TaskType::CollectBucks: {
            auto* clients = System<ClientsQueueSystem>();
            IRegistrationTableContainer* reception = clients ? clients->RegistrationTableContainer() : nullptr;
            // With no clients system or no reception the target is null, and only the closing
            // remains.
            MoveCamera(reception ? reception->CashContainerTransform() : nullptr);
            Close();
            return;
        }
        case TaskType::DailyRewardClaimed:
        // Task types without a place of their own, now or added later, end here and just close the
        // popup.
        default:
            Close();
            return;
    }
}

}  // namespace Geartide::UI::DailyChallenges
