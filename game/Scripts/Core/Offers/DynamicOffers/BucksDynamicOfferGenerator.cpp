/*
 * Sells a lump of bucks whose size follows the prices of the purchase pads now open. GenerateView
 * takes the next case through ChooseOffer and shows it; TryApply then works out the reward for
 * that case, opens the popup and, when the player accepts, pays through SpawnAndCollectCash. The
 * two share _currentOffer, so TryApply gives false until a case has been chosen. The turn of the
 * cases is kept in _currentOfferIndex between calls.
 */
#include "Scripts/Core/Offers/DynamicOffers/BucksDynamicOfferGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tween.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Cash/CashView.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Offers/IOfferPopups.h"
#include "Scripts/Data/CoreData.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/TopBar/BaseTopBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "World/IWorld.h"

namespace Geartide::Core::Offers {

using Configs::BucksOffers::BucksOfferConfig;
using Configs::BucksOffers::BucksOffersConfig;

namespace {

constexpr int CoreLayer = 7;

}  // namespace

// The base is built first, so ConfigsService is already set when the bucks offers are read from
// it.
BucksDynamicOfferGenerator::BucksDynamicOfferGenerator(BaseUIAnimation* scaleAnimation, Brannock::IWorld& world,
                                                       const Configs::DynamicOffers::DynamicOfferConfig& config,
                                                       Engine::Transform* viewContainer)
    : BaseDynamicOfferGenerator(scaleAnimation, world, config, viewContainer),
      _bucksOffersConfig(ConfigsService ? ConfigsService->Get<BucksOffersConfig>() : nullptr),
      _markerSystem(world.GetSystem<MarkerSystem>()) {}

BucksDynamicOfferGenerator::~BucksDynamicOfferGenerator() = default;

// With a single case there is nothing to change to, so ChangeView leaves the view standing.
bool BucksDynamicOfferGenerator::NeedViewUpdate() { return _bucksOffersConfig && _bucksOffersConfig->OffersCount() > 1; }

// The returned pointer is to the copy in _currentOffer and holds until the next call, which resets
// it.
const BucksOfferConfig* BucksDynamicOfferGenerator::ChooseOffer() {
    _currentOffer.reset();
    if (!_bucksOffersConfig) return nullptr;
    const BucksOfferConfig* offer = _bucksOffersConfig->GetBucksOffer(_currentOfferIndex);
    // Nothing found from the current index on means the round is over, so the search starts again
    // at the first case.
    if (!offer) offer = _bucksOffersConfig->GetBucksOffer(0);
    if (!offer) return nullptr;
    // The lookup may return a later entry than the one asked for, so the position is taken from
    // the pointer, which must lie in the storage of Offers(). If index 1 gives the entry at
    // position 2, the next search starts at 3.
    _currentOfferIndex = static_cast<int32_t>(offer - _bucksOffersConfig->Offers().data()) + 1;
    _currentOffer = *offer;
    return &*_currentOffer;
}

// Each call moves the turn on, and with it the case that TryApply sells.
Engine::Task<void> BucksDynamicOfferGenerator::GenerateView() {
    const BucksOfferConfig* offer = ChooseOffer();
    if (!offer) return {};
    return CreateView(offer->Name, Brannock::SoundsNames::Gameplay_Premium_Case_Spawn);
}

// The price is scaled down to tens, rounded up and scaled back: 250 at a multiplier of 1.5 gives
// 37.5, then 38, then 380.
int32_t BucksDynamicOfferGenerator::Reward(float multiplier, int32_t priceAmount) {
    const float scaled = multiplier * static_cast<float>(priceAmount) * 0.1f;
    return static_cast<int32_t>(std::ceil(scaled)) * 10;
}

// One pile stands for ten bucks within the limits: a reward of 120 shows 12 piles, 20 shows 5 and
// 380 shows 30.
int32_t BucksDynamicOfferGenerator::PileCount(int32_t reward) { return std::clamp(reward / 10, MinPiles, MaxPiles); }

// An empty result ends the offer in TryApply before the popup opens, while 0 bucks lets it go on.
Engine::Task<std::optional<GameResource>> BucksDynamicOfferGenerator::HighestPadPrice() {
    if (!_markerSystem) co_return std::nullopt;
    const std::vector<PurchasableMarkerActor*> pads = _markerSystem->GetAllActiveMarkers<PurchasableMarkerActor>();
    if (pads.empty()) co_return std::nullopt;
    std::vector<std::pair<std::string, int32_t>> entries;
    // Ids and levels are copied out because the pads may be gone once the config has been waited
    // for.
    for (PurchasableMarkerActor* pad : pads) entries.emplace_back(pad->Id(), pad->Level());
    GameResource best(0, Currency::Bucks);
    std::weak_ptr<const void> alive = _lifetime;
    if (!ConfigsService) co_return best;
    const auto markers = co_await ConfigsService->GetAsync<Configs::Markers::MarkerConfigs>();
    if (alive.expired() || !markers) co_return best;
    for (const auto& [id, level] : entries) {
        const Configs::Markers::MarkerConfig* config = markers->GetConfig(id);
        if (!config || config->Levels().empty()) continue;
        // Levels count from 1 and the list from 0: level 3 reads entry 2, and levels 0 and 1 both
        // read entry 0. A pad whose level is past the end of the list is skipped.
        const auto index = static_cast<std::size_t>(std::max(level - 1, 0));
        if (index >= config->Levels().size()) continue;
        for (const GameResource& price : config->Levels()[index].Prices()) {
            // Only the first bucks price of a level counts; the loop stops there.
            if (price.Currency() != Currency::Bucks) continue;
            if (price.Amount() > best.Amount()) best = price;
            break;
        }
    }
    co_return best;
}

Engine::Task<bool> BucksDynamicOfferGenerator::TryApply() {
    if (!_currentOffer) co_return false;
    auto* data = Tools::Services::FindService<DataService>();
    Geartide::Data::CoreDataManager* core = data ? data->Core() : nullptr;
    const int32_t opened = core ? core->GetOpenedItemsCount<Geartide::Data::BoxData>() : 0;
    // Stays 1 when the location has no table, so the reward is then the pad price rounded up to
    // tens: 255 gives 260.
    float multiplier = 1;
    if (const auto* table = _bucksOffersConfig ? _bucksOffersConfig->GetMultipliersForLocation(LocationId) : nullptr)
        multiplier = table->GetMultiplier(opened);
    else
        Engine::Debug::LogError(std::string("[Offers] The bucks offers have no multipliers for the location ") + LocationId);
    std::weak_ptr<const void> alive = _lifetime;
    const std::optional<GameResource> price = co_await HighestPadPrice();
    if (alive.expired() || !price) co_return false;
    BucksOfferParam param;
    param.Price = Config.Price();
    param.HasAds = Config.HasAds();
    // Without core data the free attempt counts as not used.
    param.HasFree = Config.HasFreeAttempt() && !(core && core->IsFreeBucksOfferAttemptUsed());
    param.BucksOfferType = _currentOffer->Type();
    param.Reward = Reward(multiplier, price->Amount());
    const bool taken = co_await IOfferPopups::Bucks(param);
    if (alive.expired() || !taken) co_return false;
    SpawnAndCollectCash(param.Reward, *price);
    co_return true;
}

// The piles are only for show. The whole reward is paid in one sum below, even when there is no
// player to fly to or the pool runs out of views.
void BucksDynamicOfferGenerator::SpawnAndCollectCash(int32_t reward, const GameResource& price) {
    auto* characters = World.GetSystem<MainCharacterSystem>();
    MainCharacterController* player = characters ? characters->GetAnyMainCharacter() : nullptr;
    if (Engine::Transform* target = player ? player->GetTransform() : nullptr) {
        const int32_t piles = PileCount(reward);
        for (int32_t i = 0; i < piles; ++i) {
            auto* view = Brannock::ObjectPool::CorePool::Get<CashView>(PoolKeys::CashView);
            if (!view) break;
            Brannock::SceneObjectExtensions::SetLayerRecursive(*view->GetSceneObject(), CoreLayer);
            view->SetData(price);
            view->SetFlightWorld(&World);
            Engine::Transform& transform = *view->Transform();
            transform.SetLocalEulerAngles(glm::vec3(0, 90, 0));
            // Piles start scattered within 1.1 units of a point half a unit above the player's
            // position.
            transform.SetPosition(target->Position() + Engine::Random::InsideUnitSphere() * 1.1f + glm::vec3(0, 0.5f, 0));
            // The flight ends later, when the view may already be destroyed, so the callback holds
            // a reference it can test before giving the pile back to the pool.
            Engine::Ref<CashView> flying(view);
            view->Send(target, i == 0).OnComplete([flying] {
                if (CashView* bundle = flying.Get()) Brannock::ObjectPool::CorePool::Release(*bundle);
            });
        }
    }
    auto* data = Tools::Services::FindService<DataService>();
    // The wallet gets the bar update type None; the bucks bar is run by its own Apply call below.
    if (Geartide::Data::PlayerDataManager* wallet = data ? data->Player() : nullptr)
        wallet->Receive(reward, Currency::Bucks, Analytics::GamePlacement::BucksOfferPopup, CurrencyBarUpdateType::None, true);
    auto* topBars = Tools::Services::Get<TopBarService>();
    MainTopBar* bar = topBars ? topBars->TopBar() : nullptr;
    if (BaseTopBar* bucks = bar ? bar->Get(Currency::Bucks) : nullptr) bucks->Apply(0.4f, 0.5f, false).Forget();
}

}  // namespace Geartide::Core::Offers
