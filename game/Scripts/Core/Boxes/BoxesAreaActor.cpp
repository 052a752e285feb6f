/*
 * Adds the area's bays to the world together and moves the premium offer along them. The offer is
 * re-evaluated when the additions finish, when the last bay upgrades and when a bay's premium
 * event fires. Each time, the search starts again from the first bay and relies on the saved
 * looks, not on a stored position.
 */
#include "Scripts/Core/Boxes/BoxesAreaActor.h"

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/IWorld.h"

namespace Geartide {

Engine::Task<void> BoxesAreaActor::OnInit(Brannock::IWorld& world) {
    auto* data = Tools::Services::Get<DataService>();
    _dataManager = data ? data->Core() : nullptr;
    BoxContainerActor* last = _boxes.empty() ? nullptr : _boxes.back().Get();
    _premiumSubscriptions.clear();
    // Sized once up front so that slot i stays in place for the handler that later resets it by
    // index.
    _premiumSubscriptions.resize(_boxes.size());
    std::vector<Engine::Task<void>> additions;
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        BoxContainerActor* bay = _boxes[i].Get();
        if (!bay) continue;
        _premiumSubscriptions[i] = bay->PremiumTriggered.Subscribe([this, i](BoxContainerActor* premium) {
            EnableNextPremiumMarker(*premium);
            // Each bay moves the offer on once; later premium events from it are ignored.
            _premiumSubscriptions[i].Reset();
        });
        if (bay == last)
            _lastUpgraded = bay->OnUpgraded.Subscribe([this](BoxContainerActor* upgraded) {
                EnableNextPremiumMarker(*upgraded);
                // Upgrades to levels 1 and 2 pass through without effect, and the one that reaches
                // 3 makes the offer and ends the subscription.
                if (upgraded->Level() >= PremiumLevel) _lastUpgraded.Reset();
            });
        additions.push_back(world.AddActor(bay));
    }
    // The area or the last bay may be destroyed during the wait, so both are checked through
    // references afterwards.
    Engine::Ref<BoxesAreaActor> self(this);
    Engine::Ref<BoxContainerActor> lastRef(last);
    co_await Engine::Tasks::WhenAll(additions);
    // Covers a last bay that is already at level 3 once added and may raise no further upgrade.
    if (self && lastRef) EnableNextPremiumMarker(*lastRef);
}

void BoxesAreaActor::EnableNextPremiumMarker(const BoxContainerActor& bay) {
    if (bay.Level() < PremiumLevel || !_dataManager) return;
    for (const auto& ref : _boxes) {
        BoxContainerActor* candidate = ref.Get();
        if (!candidate) continue;
        const auto& looks = _dataManager->GetData<Data::BoxData>(candidate->BoxId()).AssetIndexes;
        // Looks {0, 1} fail on size and {0, 1, 1} on the last value, so either bay gets the offer;
        // {0, 1, 2} is passed over. The size test also keeps back() off an empty list.
        if (looks.size() < 3 || static_cast<int32_t>(looks.back()) < PremiumBoxIndex) {
            candidate->ShowPremiumMarker();
            return;
        }
    }
}

void BoxesAreaActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Brannock::SceneActor::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_boxes", _boxes);
}

void BoxesAreaActor::RemapReferences(const Engine::ReferenceMap& map) {
    Brannock::SceneActor::RemapReferences(map);
    for (auto& bay : _boxes) map.Remap(bay);
}

}  // namespace Geartide
