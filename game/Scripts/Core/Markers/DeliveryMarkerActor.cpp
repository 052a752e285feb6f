/*
 * Takes one part of the wanted kind from the player and turns it into a reward. Init sets the kind
 * and reopens the pad; entering the detector with that part queues the player, and a full pad ends
 * in OnInteractFinished, which takes, pays and pools the part. From then on _itemReceived keeps
 * CanStartWork false until the next Init.
 */
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"

#include "ObjectPool/Pool.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"

namespace Geartide {

void DeliveryMarkerActor::Init(CarriableType type) {
    _wanted = type;
    _itemReceived = false;
}

bool DeliveryMarkerActor::CanStartWork(const BaseCarryController* carrier) const {
    const BaseCarryController* c = Asked(carrier);
    return c && c->HasObject(_wanted) && !_itemReceived;
}

void DeliveryMarkerActor::OnDetectorEnter(Engine::SceneObject* entered) {
    auto* player = entered ? entered->GetComponent<CharacterCarryController>() : nullptr;
    // A player who arrives without the part is not queued by this entry, so merely picking it up
    // later does not start the work.
    if (!player || IsQueued(player) || !CanStartWork(player)) return;
    Enqueue(player, false);
    TryStartWork(false);
}

void DeliveryMarkerActor::OnInteractFinished() {
    // Set before the base class finishes, so that whoever hears Triggered already reads
    // ItemReceived() as true.
    _itemReceived = true;
    if (BaseCarryController* carrier = CurrentController()) {
        if (CarriableObjectActor* item = carrier->GetObjet(_wanted)) {
            item->OnLoad();
            PayReward();
            // The release comes last because the item must not be used once the pool has it back.
            Brannock::ObjectPool::CorePool::Release(*item);
        }
    }
    UnloadingProgressMarkerActor::OnInteractFinished();
}

void DeliveryMarkerActor::PayReward() const {
    if (_wanted != CarriableType::Absorber) return;
    auto* configs = Tools::Services::FindService<ConfigsService>();
    auto markers = configs ? configs->Get<Core::Configs::Markers::MarkerConfigs>() : nullptr;
    if (!markers || !DataService::Wallet()) return;
    auto* topBar = Tools::Services::Get<TopBarService>();
    MainTopBar* bar = topBar ? topBar->TopBar() : nullptr;
    for (const GameResource& reward : markers->CarSpringRewards()) {
        // The credit does not depend on the top bar: with no bar, or no entry for the currency,
        // just the flying effect is skipped.
        DataService::Credit(reward, Analytics::GamePlacement::Delievery, CurrencyBarUpdateType::Apply);
        // Flown from behind the screen's middle, on the page layer.
        if (BaseTopBar* entry = bar ? bar->Get(reward.Currency()) : nullptr)
            entry->ApplyWithEffects(glm::vec3(0, 0, -100), 9, 7, true, false).Forget();
    }
}

}  // namespace Geartide
