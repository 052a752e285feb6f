/*
 * Fills the shop's category rows and runs their effects. Creation loads the purchase config,
 * receiving a view hides its animation, and FillViews stores the view config and sets up the
 * packs. Rows pair config entries with pack views by position, then start a shared endless
 * highlight sequence that StopVfx or the destructor ends. The special offers row also holds the
 * offers service from fill to release, and its timer, refresh and click handlers do nothing
 * without it.
 */
#include "Scripts/UI/Page/Shop/ShopCategoryViews.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Extensions/ArrayExtensions.h"
#include "Scripts/OfflineRewards/OfflineRewardsService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/ISpecialOffers.h"
#include "Scripts/Shop/PurchaseConfig.h"
#include "Scripts/Shop/PurchaseViewConfig.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Page/Shop/ShopPackViews.h"

namespace Geartide::UI::ShopPage {

namespace {

constexpr float MinHighlightPause = 1.2f;
constexpr float MaxHighlightPause = 3.0f;

ConfigsService* Configs() { return Tools::Services::Get<ConfigsService>(); }

}  // namespace

// ---- BaseCategoryView ----

BaseCategoryView::~BaseCategoryView() {
    // The highlight sequence loops without end, so it has to be killed with its view.
    if (_itemsAnimation) _itemsAnimation->Kill();
}

void BaseCategoryView::OnCreated() {
    // The purchase service loaded it at its start.
    ConfigsService* configs = Configs();
    // Stays null when the config is not loaded; the row fills test for that and return before they
    // set up a pack.
    _config = configs ? configs->Get<Shop::PurchaseConfig>() : nullptr;
    if (!_config) Engine::Debug::LogError("[BaseCategoryView] The purchase config is not loaded: the category stays empty.");
}

void BaseCategoryView::OnReceived() {
    // Starts the category hidden, so that DoShow has something to reveal.
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
}

void BaseCategoryView::FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig) {
    _purchaseViewConfig = std::move(purchaseViewConfig);
}

Engine::Task<void> BaseCategoryView::DoShow(float delay) {
    // The animation's own task is handed on. Without an animation a finished task is returned, and
    // the caller's wait ends at once.
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoShow(delay);
    return {};
}

Engine::Task<void> BaseCategoryView::DoHide() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoHide(0);
    return {};
}

void BaseCategoryView::StopVfx() {
    if (Engine::ParticleSystem* background = _bgVfx.Get()) {
        // Stopping the emission leaves the particles already in the air, so they are cleared as
        // well.
        background->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
        background->Clear();
    }
    if (_itemsAnimation) _itemsAnimation->Kill();
    // Must be emptied after the kill: StartHighlightLoop refuses to start while a sequence is
    // held.
    _itemsAnimation.reset();
}

// Plays the packs' highlights one at a time, with a random pause after each. A loop that is
// already held is kept, so filling again does not stack a second one; new packs join only after
// StopVfx.
void BaseCategoryView::StartHighlightLoop(const std::vector<BaseCurrencyPackView*>& packs) {
    // An empty row would loop a sequence of no length.
    if (_itemsAnimation || packs.empty()) return;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Order and pauses are drawn once, while the sequence is built, so each loop repeats them.
    // Three packs give a pass of between 3.6 and 9 in total pause.
    for (BaseCurrencyPackView* pack : ArrayExtensions::Shuffle(packs)) {
        // The sequence may outlast a pack view; a destroyed one is passed over and its pause
        // remains.
        Engine::Ref<BaseCurrencyPackView> held(pack);
        sequence.AppendCallback([held] {
            if (BaseCurrencyPackView* view = held.Get()) view->PlayHighlightVfx();
        });
        sequence.AppendInterval(Engine::Random::Range(MinHighlightPause, MaxHighlightPause));
    }
    // A loop count of -1 repeats until the sequence is killed.
    sequence.SetLoops(-1);
    sequence.Play();
    _itemsAnimation = sequence;
}

void BaseCategoryView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_bgVfx", _bgVfx);
    if (auto it = fields.find("_categoryType"); it != fields.end()) {
        // A value that cannot be read is logged, and the rest of the template goes on loading.
        try {
            Brannock::detail::ReadStored(*it, _categoryType);
        } catch (const std::exception& error) {
            reader.LogError(std::string("field '_categoryType': ") + error.what());
        }
    }
}

void BaseCategoryView::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_animation, _bgVfx);
}

// ---- PackRowCategoryView ----

template <class TPack>
void PackRowCategoryView<TPack>::StopVfx() {
    // The base ends the highlight loop first, so it cannot start an effect again on a pack stopped
    // below.
    BaseCategoryView::StopVfx();
    for (const auto& item : _items)
        if (TPack* pack = item.Get()) pack->StopVfx();
}

template <class TPack>
template <class TConfig>
std::size_t PackRowCategoryView<TPack>::CheckRow(const std::vector<TConfig>& configs, const char* what) const {
    // Too few configs are logged, too many are not. With 4 configs for 6 views the error is logged
    // and 4 is returned, so the last two views are not set up; with 6 configs for 4 views the
    // result is 4 without a message.
    if (configs.size() < _items.size())
        Engine::Debug::LogError(std::string("[") + Engine::TypeRegistry::NameOf(*this) + "] The purchase config has " +
                                std::to_string(configs.size()) + " " + what + " for " + std::to_string(_items.size()) +
                                " pack views.");
    return std::min(configs.size(), _items.size());
}

template <class TPack>
void PackRowCategoryView<TPack>::StartHighlightLoop() {
    std::vector<BaseCurrencyPackView*> packs;
    // Unset or destroyed items are left out here, so the base receives live views only.
    for (const auto& item : _items)
        if (TPack* pack = item.Get()) packs.push_back(pack);
    BaseCategoryView::StartHighlightLoop(packs);
}

template <class TPack>
void PackRowCategoryView<TPack>::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseCategoryView::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_items", _items);
}

template <class TPack>
void PackRowCategoryView<TPack>::RemapReferences(const Engine::ReferenceMap& map) {
    BaseCategoryView::RemapReferences(map);
    map.Remap(_items);
}

// The template's bodies live in this source file, so a row of another pack type needs its own
// instantiation here to link.
template class PackRowCategoryView<BucksExchangePackView>;
template class PackRowCategoryView<GemsPackView>;
template class PackRowCategoryView<SpecialOffersPackView>;

// ---- BucksCategoryView ----

int32_t BucksCategoryView::GetCommonSum() {
    // The offline income counts the station's earning power the same way.
    return OfflineRewards::OfflineRewardsService::CalculateLocationFactor();
}

void BucksCategoryView::FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig) {
    BaseCategoryView::FillViews(std::move(purchaseViewConfig));
    if (!_config) return;
    // Worked out once, so the whole row is priced from the same figure.
    const int32_t commonSum = GetCommonSum();
    const auto& configs = _config->BucksExchangeConfigs();
    const std::size_t count = CheckRow(configs, "bucks packs");
    // Drops the listeners of an earlier fill; otherwise one event would be passed on twice.
    _packEvents.clear();
    for (std::size_t i = 0; i < count; ++i) {
        BucksExchangePackView* pack = _items[i].Get();
        if (!pack) continue;
        // Subscribed before Setup, so an event raised during the setup is passed on too.
        _packEvents.push_back(pack->NotEnoughCurrency.Subscribe([this](Currency currency) { InvokeNotEnoughCurrency(currency); }));
        pack->Setup(_purchaseViewConfig, commonSum, configs[i], _purchaseReason);
    }
    StartHighlightLoop();
}

void BucksCategoryView::OnReleased() { _packEvents.clear(); }

// ---- GemsCategoryView ----

void GemsCategoryView::FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig) {
    BaseCategoryView::FillViews(std::move(purchaseViewConfig));
    if (!_config) return;
    // The list is local but holds pointers; each pack is given the product itself, not an entry of
    // this list.
    const std::vector<Shop::CurrencyProduct*> products = _config->GemsProduct();
    const std::size_t count = CheckRow(products, "gem packs");
    for (std::size_t i = 0; i < count; ++i)
        if (GemsPackView* pack = _items[i].Get()) pack->Setup(_purchaseViewConfig, *products[i], _purchaseReason);
    StartHighlightLoop();
}

// ---- ShopSpecialOffersCategoryView ----

void ShopSpecialOffersCategoryView::FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig) {
    BaseCategoryView::FillViews(std::move(purchaseViewConfig));
    // Looked up anew at each fill, since OnReleased clears it.
    _data = Shop::ISpecialOffers::Find();
    if (!_config || !_data) {
        if (!_data) Engine::Debug::LogError("[ShopSpecialOffersCategoryView] There is no special offers service.");
        return;
    }
    const auto& configs = _config->SpecialOfferConfigs();
    // Recalculated before the models are read below, so the packs start from current offers.
    _data->RecalculateOffersData(configs);
    _refreshed = _data->AttemptRefreshed().Subscribe([this] { RefreshAll(true); });
    const std::size_t count = CheckRow(configs, "special offers");
    _packEvents.clear();
    for (std::size_t i = 0; i < count; ++i) {
        SpecialOffersPackView* pack = _items[i].Get();
        if (!pack) continue;
        _packEvents.push_back(pack->Clicked.Subscribe([this](SpecialOffersPackView& clicked) { OnPackClicked(clicked); }));
        pack->Setup(_purchaseViewConfig, configs[i].Currency(), configs[i].ViewId(), _purchaseReason);
        // The first view is set without animation; a refresh or a click animates the change.
        if (const auto model = _data->GetOfferModel(configs[i].Currency())) pack->UpdateView(*model, false);
    }
    StartHighlightLoop();
}

void ShopSpecialOffersCategoryView::Update() {
    if (!_data) return;
    // Read once per update, so the timers in the row agree.
    const Engine::TimeSpan left = _data->CurrentRefreshTimeLeft();
    for (const auto& item : _items)
        if (SpecialOffersPackView* pack = item.Get()) pack->UpdateTimer(left);
}

void ShopSpecialOffersCategoryView::RefreshAll(bool animated) {
    if (!_data) return;
    for (const auto& item : _items) {
        SpecialOffersPackView* pack = item.Get();
        if (!pack) continue;
        // An offer without a model leaves its pack as it was.
        if (const auto model = _data->GetOfferModel(pack->Currency())) pack->UpdateView(*model, animated);
    }
}

void ShopSpecialOffersCategoryView::OnPackClicked(SpecialOffersPackView& pack) {
    if (!_data) return;
    // The attempt is recorded with the service first, and the model is read afterwards, so the
    // pack shows the state that follows the click.
    _data->SubscribeAttempt(pack.Currency());
    if (const auto model = _data->GetOfferModel(pack.Currency())) pack.UpdateView(*model, true);
}

void ShopSpecialOffersCategoryView::OnReleased() {
    _refreshed.Reset();
    _packEvents.clear();
    // Update may still run on a released view; the null pointer makes it return at once.
    _data = nullptr;
}

}  // namespace Geartide::UI::ShopPage
