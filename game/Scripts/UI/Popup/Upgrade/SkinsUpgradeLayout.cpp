/*
 * Fills the skins tab and carries out what the player does there. Preload chooses and orders the
 * skins and loads their assets, Init builds a pooled card for each, and Clear gives the cards
 * back. Two cards are tracked apart: the selected one, whose skin the info part previews, and the
 * current one, whose skin is worn. A card click moves only the selection, while the info part's
 * events lead to wearing a skin, to a goal or to a purchase.
 */
#include "Scripts/UI/Popup/Upgrade/SkinsUpgradeLayout.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/Character/SkinModelLoading.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Core/Stats/System/StatsSystem.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Skins/SkinConfig.h"
#include "Scripts/Skins/SkinService.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Popup/Upgrade/SkinInfoPart.h"
#include "Scripts/UI/Popup/Upgrade/SkinPreviewElement.h"
#include "Scripts/UI/Popup/Upgrade/SkinPrice.h"

namespace Geartide::UI::Upgrade {

namespace {

using Brannock::ObjectPool::UIPool;

// Null when there is no core controller; the caller then leaves the stats alone.
StatsSystem* CoreStats() {
    BaseCoreController* core = WorldManager::CoreController();
    return core ? core->GetSystem<StatsSystem>() : nullptr;
}

}  // namespace

SkinsUpgradeLayout::SkinsUpgradeLayout(const SkinsUpgradeLayout& other)
    : BaseUpgradeLayout(other), _skinsContainer(other._skinsContainer), _skinInfoPart(other._skinInfoPart) {}

SkinsUpgradeLayout::~SkinsUpgradeLayout() = default;

void SkinsUpgradeLayout::Awake() {
    BaseUpgradeLayout::Awake();
    // Starting from an empty list keeps a repeated Awake from handling each click twice.
    _subscriptions.clear();
    if (SkinInfoPart* info = _skinInfoPart.Get()) {
        _subscriptions.push_back(info->Click.Subscribe([this](const std::string& id) { OnSkinSelectClick(id); }));
        _subscriptions.push_back(info->GetClicked.Subscribe([this](const std::string& id) { OnGetSkiClicked(id); }));
        _subscriptions.push_back(info->BuyClicked.Subscribe([this](const std::string& id) { SkinInfoPartOnBuyClicked(id); }));
    }
    _subscriptions.push_back(_getNavigationController.ClosePopup.Subscribe([this] { ClosePopup(); }));
}

// Empty references are not filtered out, so an entry can be null.
std::vector<SkinPreviewElement*> SkinsUpgradeLayout::PreviewElements() const {
    std::vector<SkinPreviewElement*> cards;
    for (const auto& card : _previewElements) cards.push_back(card.Get());
    return cards;
}

// Null when no card carries the id, for example because the pool had no card for that skin's
// rarity.
SkinPreviewElement* SkinsUpgradeLayout::CardOf(const std::string& skinId) const {
    for (const auto& card : _previewElements)
        if (SkinPreviewElement* element = card.Get(); element && element->Config() && element->Config()->SkinId() == skinId)
            return element;
    return nullptr;
}

Engine::Task<void> SkinsUpgradeLayout::Preload() {
    _skinService = Tools::Services::FindService<SkinService>();
    _loadingService = Tools::Services::FindService<LoadService>();
    _skinsList.clear();
    // Returning with an empty list also protects Init, whose loop uses both services without
    // checking them.
    if (!_skinService || !_loadingService) {
        Engine::Debug::LogError("[SkinsUpgradeLayout] The skin and load services are not running: no skin is shown.");
        co_return;
    }
    _skinsList = _skinService->EnabledSkins();
    // Being stable, the partition keeps the service's order inside each group: A locked, B
    // unlocked, C locked, D unlocked becomes B, D, A, C.
    std::stable_partition(_skinsList.begin(), _skinsList.end(),
                          [this](const SkinConfig* skin) { return _skinService->IsSkinUnlocked(skin->SkinId()); });
    std::vector<LoadService::AssetReference> references;
    // A skin without an asset reference is not preloaded but stays in the list, and gets a card
    // with no model.
    for (const SkinConfig* skin : _skinsList)
        if (const auto* reference = _skinService->GetSkinReference(skin->ViewId())) references.push_back(*reference);
    co_await _loadingService->Preload(std::move(references));
}

Engine::Task<void> SkinsUpgradeLayout::Init() {
    const std::string current = _skinService ? _skinService->SkinId() : std::string();
    // Becomes each card's stencil number, so it must differ between cards. It advances only when a
    // card was obtained: if the second of three skins has none, the other two get 1 and 2.
    int index = 1;
    for (const SkinConfig* skin : _skinsList) {
        auto* card = UIPool::Get<SkinPreviewElement>(PoolKeys::SkinPreviewElement(skin->Rarity()));
        if (!card) {
            Engine::Debug::LogError("[SkinsUpgradeLayout] The UI pool has no card \"" +
                                    PoolKeys::SkinPreviewElement(skin->Rarity()) + "\".");
            continue;
        }
        const auto* reference = _skinService->GetSkinReference(skin->ViewId());
        // The model has to be in place before card->Init, whose material setup reaches only
        // renderers already under the container.
        if (Engine::SceneObject* model = reference ? _loadingService->Instantiate(*reference) : nullptr)
            card->SetSkinView(*model);
        // Must come before SetSelectedElement below, which reads the card's Config() and would
        // leave the info part unfilled if that were null.
        card->Init(*skin, index++);
        _previewElements.emplace_back(card);
        if (Engine::RectTransform* container = _skinsContainer.Get()) card->GetTransform()->SetParent(container->GetTransform(), false);
        _cardClicks.push_back(card->Click.Subscribe([this](SkinPreviewElement* clicked) { OnClick(clicked); }));
        // If the worn skin has no card, nothing is selected when the tab opens.
        if (skin->SkinId() == current) {
            SetCurrentElement(*card);
            SetSelectedElement(*card, false);
        } else {
            // A pooled card can still carry the marks of its last use, so they are switched off
            // explicitly.
            card->SetSelected(false);
            card->SetCurrent(false);
        }
    }
    co_await BaseUpgradeLayout::Init();
}

void SkinsUpgradeLayout::OnClick(SkinPreviewElement* skinElement) {
    if (skinElement) SetSelectedElement(*skinElement, true);
}

void SkinsUpgradeLayout::SetSelectedElement(SkinPreviewElement& view, bool animated) {
    // Off before on: when the same card is selected again, the mark still ends up shown.
    if (SkinPreviewElement* previous = _selectedElement.Get()) previous->SetSelected(false);
    view.SetSelected(true);
    _selectedElement = &view;
    const SkinConfig* skin = view.Config();
    SkinInfoPart* info = _skinInfoPart.Get();
    // The mark and _selectedElement have already moved by now, even if the info part cannot be
    // filled.
    if (!skin || !info || !_skinService) return;
    Engine::SceneObject* model = nullptr;
    std::shared_ptr<Engine::AnimatorController> controller;
    if (const SkinViewConfig* viewConfig = _skinService->GetViewConfig(skin->ViewId())) {
        // A second instance, separate from the small one on the card. Without a view config the
        // info part receives a null model and a null controller.
        model = _loadingService ? _loadingService->Instantiate(viewConfig->AssetReference()) : nullptr;
        controller = LoadAnimatorController(_skinService->GetAnimatorController(viewConfig->IsMale()));
    }
    info->SetSkin(*skin, model, std::move(controller), animated);
}

// The bonus and the worn mark are taken from the selected card, not looked up by skinId, so the id
// passed in should be that of the selected skin. Without a stats system only the bonus swap is
// skipped; the skin is still stored and marked.
void SkinsUpgradeLayout::SelectedElement(const std::string& skinId) {
    SkinPreviewElement* selected = _selectedElement.Get();
    if (StatsSystem* stats = CoreStats()) {
        // The old skin's bonus goes before the new one comes.
        stats->RemoveSkinStat();
        if (selected && selected->Config()) stats->TryApplySkinStat(selected->Config()->Bonus());
    }
    if (_skinService) _skinService->SetSkin(skinId);
    if (SkinInfoPart* info = _skinInfoPart.Get()) info->SetSelected();
    if (selected) SetCurrentElement(*selected);
}

void SkinsUpgradeLayout::SetCurrentElement(SkinPreviewElement& view) {
    // Same order as for the selection, so wearing the current skin again keeps its mark.
    if (SkinPreviewElement* previous = _currentElement.Get()) previous->SetCurrent(false);
    view.SetCurrent(true);
    _currentElement = &view;
}

void SkinsUpgradeLayout::OnSkinSelectClick(const std::string& skinId) { SelectedElement(skinId); }

// The navigation controller is given the skin's unlock conditions; its ClosePopup event, hooked up
// in Awake, closes this popup.
void SkinsUpgradeLayout::OnGetSkiClicked(const std::string& skinId) {
    if (_skinService) _getNavigationController.TryShowGoal(_skinService->GetTriggerConfig(skinId));
}

void SkinsUpgradeLayout::SkinInfoPartOnBuyClicked(const std::string& skinId) {
    if (!_skinService) return;
    const auto& conditions = _skinService->GetTriggerConfig(skinId);
    // The price sits in the first condition. Taking a copy lets an empty list fall back to default
    // parameters.
    const Triggers::TriggerEventParams condition = conditions.empty() ? Triggers::TriggerEventParams() : conditions.front();
    const Currency currency = SkinPriceCurrency(condition);
    const int32_t amount = SkinPriceAmount(condition);
    auto* data = Tools::Services::FindService<DataService>();
    Data::PlayerDataManager* player = data ? data->Player() : nullptr;
    // Nothing is unlocked unless the spending succeeds; a missing player counts as a failed
    // payment.
    if (player && player->TrySpend(amount, currency, Analytics::GamePlacement::SkinsLayout, CurrencyBarUpdateType::Apply, true)) {
        _skinService->UnlockSkin(skinId);
        // May be null; the skin is then still unlocked and put on, and only the card updates are
        // skipped.
        SkinPreviewElement* card = CardOf(skinId);
        if (card) card->SetIsLocked(false);
        SelectedElement(skinId);
        // Comes last so that the info part is filled again once the skin is both unlocked and
        // worn.
        if (card) SetSelectedElement(*card, true);
        return;
    }
    // Payment failed: the popup closes in any case, and the shop opens for the currency in
    // question only if the store feature is ready.
    ClosePopup();
    if (Triggers::IFeatureUnlocks::IsReady(Triggers::FeatureNames::Store))
        if (auto* shop = Tools::Services::FindService<Shop::IShopPages>()) shop->OpenShopForCurrency(currency);
}

void SkinsUpgradeLayout::Clear() {
    // The click handlers capture this layout, so they go before the cards return to the pool,
    // where another user may take them.
    _cardClicks.clear();
    for (auto& card : _previewElements)
        if (SkinPreviewElement* element = card.Get()) UIPool::Release(*element);
    _previewElements.clear();
    // The tracked cards now belong to the pool; a reference left here would let the next selection
    // change a card in use elsewhere. _skinsList stays until the next Preload.
    _selectedElement = nullptr;
    _currentElement = nullptr;
    if (SkinInfoPart* info = _skinInfoPart.Get()) info->Clear();
    BaseUpgradeLayout::Clear();
}

void SkinsUpgradeLayout::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUpgradeLayout::ReadFields(fields, reader);
    reader.ReadRef(fields, "_skinsContainer", _skinsContainer);
    reader.ReadRef(fields, "_skinInfoPart", _skinInfoPart);
}

void SkinsUpgradeLayout::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUpgradeLayout::RemapReferences(map);
    // Cards and the tracked references are made at run time, so only the two template parts need
    // remapping.
    map.Remap(_skinsContainer, _skinInfoPart);
}

}  // namespace Geartide::UI::Upgrade
