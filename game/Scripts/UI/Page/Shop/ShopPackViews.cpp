/*
 * Fills the shop's tiles, manages their pooled effects and carries out what a press on them does.
 * For bucks and gem packs, Setup stores the data and reaches the virtual SetUp, which writes the
 * labels, waits for the picture and then calls the base SetUp, because the effects are named after
 * the sprite in place by then. A special offer loads its picture first and enters the base Setup
 * afterwards; its amount, price and face come separately from UpdateView. The coroutines hold a
 * reference to their tile and test it before touching the tile again after a wait.
 */
#include "Scripts/UI/Page/Shop/ShopPackViews.h"

#include <cmath>
#include <vector>

#include "AssetManager/Assets.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Extensions/NiceAnimation.h"
#include "Scripts/Extensions/TimeSpanExtensions.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/CurrencyProduct.h"
#include "Scripts/Shop/PurchaseConfig.h"
#include "Scripts/Shop/PurchaseService.h"
#include "Scripts/Shop/PurchaseViewConfig.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/TopBar/BaseTopBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarFlight.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::ShopPage {

namespace {

// Null when there is no data service or it has no player; the presses test for this before
// spending or granting.
Data::PlayerDataManager* Player() {
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Player() : nullptr;
}

// Null as soon as one link is missing: service, bar or the currency's entry. A press then skips
// the flight, while the grant, which does not depend on the bar, stands.
BaseTopBar* TopBarEntry(Currency currency) {
    auto* service = Tools::Services::Get<TopBarService>();
    MainTopBar* bar = service ? service->TopBar() : nullptr;
    return bar ? bar->Get(currency) : nullptr;
}

}  // namespace

// ---- BaseCurrencyPackView ----

BaseCurrencyPackView::BaseCurrencyPackView(const BaseCurrencyPackView& other)
    : Element(other),
      _iconLoot(other._iconLoot),
      _button(other._button),
      _labelAmount(other._labelAmount),
      _labelPrice(other._labelPrice),
      _bgVfx(other._bgVfx) {}

BaseCurrencyPackView::~BaseCurrencyPackView() = default;

void BaseCurrencyPackView::Awake() {
    Element::Awake();
    // OnClick is virtual, so one subscription serves the different tile kinds. The lambda captures
    // a bare this, which is why the subscription is kept in a member and ends with the tile.
    if (Brannock::UI::BaseButton* button = _button.Get())
        _click = button->Click.Subscribe([this] { OnClick().Forget(); });
}

// The reason is stored before SetUp because that call is virtual and may start work that outlasts
// this method.
void BaseCurrencyPackView::Setup(Shop::PurchaseReason purchaseReason, bool playVfx) {
    _purchaseReason = std::move(purchaseReason);
    SetUp(playVfx);
}

void BaseCurrencyPackView::SetUp(bool playVfx) {
    // Leaving here, or below for want of a sprite, keeps the effects the tile already holds.
    if (!playVfx) return;
    Brannock::UI::Image* icon = _iconLoot.Get();
    // The conditional yields a temporary, whose life the const reference extends to the end of the
    // method.
    const auto& sprite = icon ? icon->Sprite() : nullptr;
    if (!sprite) return;
    // A tile set up again keeps no effect of its last set-up.
    ReleaseEffects();
    // A sprite named "Pack" asks for "Pack_Vfx", which starts at once, and "Pack_Highlight", which
    // stays idle until PlayHighlightVfx.
    _itemVfx = TakeFx(sprite->Name() + "_Vfx", true);
    _highlightVfx = TakeFx(sprite->Name() + "_Highlight", false);
}

// Needs _iconLoot to be set, as it is dereferenced unchecked; SetUp has found the image and its
// sprite before it calls this.
PoolableFx* BaseCurrencyPackView::TakeFx(const std::string& name, bool play) {
    PoolableFx* effect = FxManager::Get(name, _iconLoot->GetTransform());
    // The registry warns of a name it does not hold.
    if (!effect) return nullptr;
    // A pooled effect can come with the scale of an earlier use, so it is set back to one.
    effect->GetTransform()->SetLocalScale(glm::vec3(1));
    // The tile keeps the effect after it has played, so that the highlight can be fired again;
    // ReleaseEffects has to give it back.
    effect->AutoRelease = false;
    effect->SetLayer(LayerHelper::Page);
    if (play) effect->Play();
    return effect;
}

void BaseCurrencyPackView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    Brannock::UI::Image* icon = _iconLoot.Get();
    if (!icon) return;
    icon->SetSprite(std::move(sprite));
    // The size follows the sprite just set, so this has to come second.
    icon->SetSize(icon->NativeSize());
}

void BaseCurrencyPackView::SetAmount(const std::string& text) {
    if (MultiText* label = _labelAmount.Get()) label->SetValue("x" + text);
}

void BaseCurrencyPackView::SetPrice(const std::string& text) {
    if (MultiText* label = _labelPrice.Get()) label->SetValue(text);
}

// Does nothing while no highlight is held, that is before the picture is in or after StopVfx.
void BaseCurrencyPackView::PlayHighlightVfx() {
    if (PoolableFx* effect = _highlightVfx.Get()) effect->Play();
}

void BaseCurrencyPackView::StopVfx() {
    if (Engine::ParticleSystem* background = _bgVfx.Get()) {
        // Stopping ends the emission but leaves the living particles, which Clear then removes.
        background->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
        background->Clear();
    }
    ReleaseEffects();
}

void BaseCurrencyPackView::ReleaseEffects() {
    // Both references are emptied even if their effect is already gone. A second call therefore
    // releases nothing twice and cannot stop an effect that the pool has since handed to another
    // tile.
    for (Engine::Ref<PoolableFx>* held : {&_itemVfx, &_highlightVfx}) {
        if (PoolableFx* effect = held->Get()) {
            effect->Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            effect->Release();
        }
        *held = nullptr;
    }
}

// The key is taken by reference and read only before the wait, so a caller that awaits this call
// may pass a temporary.
Engine::Task<void> BaseCurrencyPackView::LoadIcon(const std::string& key) {
    Engine::Ref<BaseCurrencyPackView> self(this);
    const Engine::RemoteContent::AssetReference* reference =
        _purchaseViewConfig ? _purchaseViewConfig->GetSpriteReference(key) : nullptr;
    // A missing picture ends the task normally, so the caller goes on to its effects with whatever
    // sprite the tile shows.
    if (!reference) {
        Engine::Debug::LogError("[BaseCurrencyPackView] The purchase view config has no picture " + key + ".");
        co_return;
    }
    // The asset facade keeps what it loaded: a picture shown before is at hand at once.
    std::shared_ptr<Engine::Sprite> sprite =
        co_await Brannock::AssetManagement::Assets::LoadAsync<Engine::Sprite>(*reference);
    if (self) SetIcon(std::move(sprite));
}

void BaseCurrencyPackView::BlockInput(std::optional<Brannock::UI::Blocker::Scope>& blocker) {
    // The scope lands in the caller's variable. Held as a local of a coroutine, it lasts across
    // the waits and ends on whichever return is taken.
    WindowsHolders::BlockInput(blocker, LayerHelper::Page);
}

void BaseCurrencyPackView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    // The strings are the keys of the template data, so renaming a member must leave its string as
    // it is. A new reference also belongs in RemapReferences and in the copy constructor.
    reader.ReadRef(fields, "_iconLoot", _iconLoot);
    reader.ReadRef(fields, "_button", _button);
    reader.ReadRef(fields, "_labelAmount", _labelAmount);
    reader.ReadRef(fields, "_labelPrice", _labelPrice);
    reader.ReadRef(fields, "_bgVfx", _bgVfx);
}

void BaseCurrencyPackView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_iconLoot, _button, _labelAmount, _labelPrice, _bgVfx);
}

// ---- BucksExchangePackView ----

int32_t BucksExchangePackView::BucksAmount(int32_t commonSum, int32_t percentage) {
    // An estimate of 150 at 25 percent gives 1.5 × 25 = 37.5, rounded up to 38. The order of the
    // factors and the float type matter: near a whole number, another order or a double can move
    // the result by one. Floats hold whole numbers exactly up to 16,777,216, so larger estimates
    // may already be rounded.
    const float amount = static_cast<float>(commonSum) * 0.01f * static_cast<float>(percentage);
    return static_cast<int32_t>(std::ceil(amount));
}

void BucksExchangePackView::Setup(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig, int32_t commonSum,
                                  const Shop::BucksExchangeConfig& config, Shop::PurchaseReason purchaseReason) {
    // The fields are filled before the base Setup, which runs straight into SetUpAsync and its
    // reading of them. The config's values are copied, so the tile keeps no hold on it.
    _viewId = config.ViewId();
    _percentage = config.BucksAmount();
    _gemsAmount = config.GemsAmount();
    _commonSum = commonSum;
    _purchaseViewConfig = std::move(purchaseViewConfig);
    BaseCurrencyPackView::Setup(std::move(purchaseReason), true);
}

// The base calls this as a plain method, so the coroutine is started and left to run: Setup can
// return before the picture is in.
void BucksExchangePackView::SetUp(bool playVfx) { SetUpAsync(playVfx).Forget(); }

Engine::Task<void> BucksExchangePackView::SetUpAsync(bool playVfx) {
    Engine::Ref<BucksExchangePackView> self(this);
    // Kept in a field because OnClick grants this same number, which ties the grant to the amount
    // on the label.
    _bucksAmount = BucksAmount(_commonSum, _percentage);
    SetAmount(CurrencyExtensions::GetCurrencyAmountDisplayText(_bucksAmount));
    SetPrice("<sprite name=\"Gems\"> " + std::to_string(_gemsAmount));
    co_await LoadIcon(_viewId);
    // The qualified name is needed: a plain SetUp would dispatch to this class's override and
    // start the whole set-up again.
    if (self) BaseCurrencyPackView::SetUp(playVfx);
}

Engine::Task<void> BucksExchangePackView::OnClick() {
    Engine::Ref<BucksExchangePackView> self(this);
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    BlockInput(blocker);
    Data::PlayerDataManager* player = Player();
    if (!player) co_return;
    // The gems go first, and the bucks are granted only if that succeeds. On a refusal nothing has
    // changed, and the event tells the listeners which currency was short.
    if (!player->TrySpend(_gemsAmount, Currency::Gems, Analytics::GamePlacement::CurrencyExchange,
                          CurrencyBarUpdateType::Apply, true)) {
        NotEnoughCurrency.Raise(Currency::Gems);
        co_return;
    }
    // Unlike the spending above, the grant passes None for the bar update; the bucks entry is
    // handled by ApplyWithEffects. Awaiting that call keeps the input blocked until it finishes.
    player->Receive(_bucksAmount, Currency::Bucks, Analytics::GamePlacement::CurrencyExchange,
                    CurrencyBarUpdateType::None, true);
    if (BaseTopBar* entry = TopBarEntry(Currency::Bucks))
        co_await entry->ApplyWithEffects(GetTransform()->Position(), LayerHelper::Page, FlyingParticles, true, false);
}

// ---- GemsPackView ----

void GemsPackView::Setup(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig, Shop::CurrencyProduct& product,
                         Shop::PurchaseReason purchaseReason) {
    _product = &product;
    _purchaseViewConfig = std::move(purchaseViewConfig);
    BaseCurrencyPackView::Setup(std::move(purchaseReason), true);
}

void GemsPackView::SetUp(bool playVfx) { SetUpAsync(playVfx).Forget(); }

Engine::Task<void> GemsPackView::SetUpAsync(bool playVfx) {
    Engine::Ref<GemsPackView> self(this);
    // Guards a set-up reached without a product, which the lines below dereference.
    if (!_product) co_return;
    SetAmount(CurrencyExtensions::GetCurrencyAmountDisplayText(_product->Resource().Amount()));
    auto* purchases = Tools::Services::Get<Shop::PurchaseService>();
    // Without the purchase service the label shows the placeholder instead of a price.
    SetPrice(purchases ? purchases->GetPrice(_product->Id()) : Shop::PurchaseService::PricePlaceholder);
    co_await LoadIcon(_product->SpriteName());
    if (self) BaseCurrencyPackView::SetUp(playVfx);
}

Engine::Task<void> GemsPackView::OnClick() {
    Engine::Ref<GemsPackView> self(this);
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    BlockInput(blocker);
    auto* purchases = Tools::Services::Get<Shop::PurchaseService>();
    if (!purchases || !_product) co_return;
    // Held apart from the field, so that the flight after the wait shows the product that was
    // bought even if the tile has been given another one meanwhile.
    Shop::CurrencyProduct& product = *_product;
    const Shop::PurchaseResult result = co_await purchases->Purchase(product, Reason());
    if (result.result != Sdk::PurchaseStore::ResultCode::Success || !self) co_return;
    // The product has been granted by now: only its flight is left.
    if (BaseTopBar* entry = TopBarEntry(product.Resource().Currency()))
        co_await FlyIntoTopBarEntry(*entry, GetTransform()->Position(), GetSceneObject()->Layer(), FlyingParticles, false);
}

// ---- SpecialOffersPackView ----

SpecialOffersPackView::SpecialOffersPackView(const SpecialOffersPackView& other)
    : BaseCurrencyPackView(other),
      _adsAmountText(other._adsAmountText),
      _timer(other._timer),
      _defaultContainer(other._defaultContainer),
      _sloldOutContainer(other._sloldOutContainer),
      _defaultContainerAnimation(other._defaultContainerAnimation),
      _soldOutConatinerAnimation(other._soldOutConatinerAnimation) {}

void SpecialOffersPackView::Setup(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig,
                                  Geartide::Currency currency, const std::string& iconId,
                                  Shop::PurchaseReason purchaseReason) {
    // The currency is in place at once, while the reason waits in _pendingReason until the picture
    // has loaded. Amount and price are left to UpdateView.
    _currency = currency;
    _purchaseViewConfig = std::move(purchaseViewConfig);
    _pendingReason = std::move(purchaseReason);
    SetupAsync(iconId).Forget();
}

// The id is taken by value because the task is not awaited and the caller's string may be gone
// before it ends.
Engine::Task<void> SpecialOffersPackView::SetupAsync(std::string iconId) {
    Engine::Ref<SpecialOffersPackView> self(this);
    co_await LoadIcon(iconId);
    if (self) BaseCurrencyPackView::Setup(std::move(_pendingReason), true);
}

void SpecialOffersPackView::UpdateView(const Shop::OfferModel& model, bool animated) {
    _offerModel = model;
    // Free takes come before adverts. With FreeTimes 1 and AdsTimes 3 the tile is free; at 0 and 3
    // it asks for an advert and shows "3"; at 0 and 0 it is sold out.
    if (model.FreeTimes > 0) {
        _isAd = false;
        _isSoldOut = false;
        // Coming back from sold out is switched at once, even when animated is set; only the
        // change to sold out is animated.
        SwitchSoldOutStates(false, false).Forget();
        _amount = model.FreeRewardAmount;
        SetPrice(FreePrice);
    } else if (model.AdsTimes > 0) {
        _isAd = true;
        _isSoldOut = false;
        SwitchSoldOutStates(false, false).Forget();
        if (MultiText* count = _adsAmountText.Get()) count->SetValue(std::to_string(model.AdsTimes));
        _amount = model.AdsRewardAmount;
        SetPrice(AdsPrice);
    } else {
        _isAd = false;
        _isSoldOut = true;
        SwitchSoldOutStates(true, animated).Forget();
        // The amount and price keep their last values, as the sold-out face takes the place of the
        // one that shows them.
        return;
    }
    SetAmount(CurrencyExtensions::GetCurrencyAmountDisplayText(_amount));
    if (MultiText* count = _adsAmountText.Get()) {
        count->GetSceneObject()->SetActive(_isAd);
        if (animated) NiceAnimation::ChangeWithCurrentScale(*count->GetTransform(), nullptr, 1.25f, 0.8f);
    }
}

Engine::Task<void> SpecialOffersPackView::SwitchSoldOutStates(bool soldOut, bool animated) {
    Engine::Ref<SpecialOffersPackView> self(this);
    Engine::SceneObject* normal = _defaultContainer.Get();
    Engine::SceneObject* soldOutFace = _sloldOutContainer.Get();
    BaseUIAnimation* normalAnimation = _defaultContainerAnimation.Get();
    BaseUIAnimation* soldOutAnimation = _soldOutConatinerAnimation.Get();
    // One missing container or animation is enough to fall back to a plain switch of whichever
    // faces exist.
    if (!animated || !normal || !soldOutFace || !normalAnimation || !soldOutAnimation) {
        if (normal) normal->SetActive(!soldOut);
        if (soldOutFace) soldOutFace->SetActive(soldOut);
        co_return;
    }
    Engine::Ref<Engine::SceneObject> hiddenAfter(soldOut ? normal : soldOutFace);
    BaseUIAnimation& shown = soldOut ? *soldOutAnimation : *normalAnimation;
    BaseUIAnimation& hidden = soldOut ? *normalAnimation : *soldOutAnimation;
    // The incoming face is put in its hidden state before it is activated, so it does not appear
    // in full ahead of its show animation.
    shown.Hide();
    (soldOut ? soldOutFace : normal)->SetActive(true);
    std::vector<Engine::Task<void>> both{shown.DoShow(0), hidden.DoHide(0)};
    co_await Engine::Tasks::WhenAll(both);
    // The outgoing face stays active until both animations have ended, or its own would be cut
    // short. It is held by a reference since it may be destroyed during the wait.
    if (self && hiddenAfter) hiddenAfter->SetActive(false);
}

void SpecialOffersPackView::UpdateTimer(Engine::TimeSpan timeLeft) {
    // The countdown belongs to the sold-out face, so callers may pass the time in any state.
    if (!_isSoldOut) return;
    if (MultiText* timer = _timer.Get()) timer->SetValue(TimeSpanExtensions::LocalizedTimeFormat(timeLeft));
}

Engine::Task<void> SpecialOffersPackView::OnClick() {
    // A sold-out tile has nothing left to give, whatever reaches its button.
    if (_isSoldOut) co_return;
    Engine::Ref<SpecialOffersPackView> self(this);
    if (_isAd) {
        auto* ads = Tools::Services::Get<Ads::AdsService>();
        if (!ads) co_return;
        const bool watched = co_await ads->ShowRewardWithMessage(Ads::RewardAdsPlacement::special_offer, GetTransform());
        // An advert that was not watched ends the press here, before anything is granted or
        // Clicked is raised.
        if (!watched || !self) co_return;
    }
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    BlockInput(blocker);
    if (Data::PlayerDataManager* player = Player())
        player->Receive(_amount, _currency, Analytics::GamePlacement::SpecialOffers, CurrencyBarUpdateType::None, true);
    if (BaseTopBar* entry = TopBarEntry(_currency))
        entry->ApplyWithEffects(GetTransform()->Position(), LayerHelper::Page, FlyingParticles, true, false).Forget();
    // Comes after the grant because a listener may call UpdateView, which replaces _amount with
    // that of the next take. The tile does not lower the number of takes itself; it shows what the
    // next model says.
    Clicked.Raise(*this);
}

void SpecialOffersPackView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseCurrencyPackView::ReadFields(fields, reader);
    // The base has read its own fields by now. These keys, too, must stay spelled as the template
    // spells them.
    reader.ReadRef(fields, "_adsAmountText", _adsAmountText);
    reader.ReadRef(fields, "_timer", _timer);
    reader.ReadRef(fields, "_defaultContainer", _defaultContainer);
    reader.ReadRef(fields, "_sloldOutContainer", _sloldOutContainer);
    reader.ReadRef(fields, "_defaultContainerAnimation", _defaultContainerAnimation);
    reader.ReadRef(fields, "_soldOutConatinerAnimation", _soldOutConatinerAnimation);
}

void SpecialOffersPackView::RemapReferences(const Engine::ReferenceMap& map) {
    BaseCurrencyPackView::RemapReferences(map);
    map.Remap(_adsAmountText, _timer, _defaultContainer, _sloldOutContainer, _defaultContainerAnimation,
              _soldOutConatinerAnimation);
}

}  // namespace Geartide::UI::ShopPage
