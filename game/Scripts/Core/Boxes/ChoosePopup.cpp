/*
 * Runs the choice of a bay's next look from opening to answer. SetData fixes the bay and the
 * level, Preload turns them into the list of look references, and OnShowStart builds a pooled card
 * for each reference, so they must run in that order. One index runs through _references, _views,
 * the tier configs and the result. Card events either move the preview or fix the result;
 * OnHideStart then settles what the bay shows, and OnHideComplete gives the pooled views back.
 */
#include "Scripts/Core/Boxes/ChoosePopup.h"

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Location/LocationAssetsConfig.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Services/ITutorialService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Popup/ChooseItem/BaseChooseItemView.h"
#include "Scripts/UI/Popup/ChooseItem/LevelUpView.h"

namespace Geartide {

using Brannock::ObjectPool::UIPool;
using UI::ChooseItem::BaseChooseItemView;
using UI::ChooseItem::LevelUpView;

namespace {

template <class T>
std::shared_ptr<T> Config() {
    auto* configs = Tools::Services::Get<ConfigsService>();
    return configs ? configs->Get<T>() : nullptr;
}

// Null when the service, the config, the bay or its looks are absent, so callers test one pointer
// instead of each step.
const Configs::BoxAssetConfig::BoxConfig* LevelLooks(const BoxContainerActor* bay, int32_t level) {
    auto assets = Config<Configs::LocationAssetsConfig>();
    const Configs::BoxAssetConfig* looks = assets && bay ? assets->GetBoxData(bay->AssetType()) : nullptr;
    return looks ? looks->GetBox(level) : nullptr;
}

}  // namespace

ChoosePopup::~ChoosePopup() = default;

// Every index from 2 up is premium, so a fourth look would get a premium card too. The feature is
// asked on each call, so an unlock shows the next time cards are built.
std::string ChoosePopup::GetPostfix(int32_t index) {
    if (index < 2) return PoolKeys::CommonCard;
    return Triggers::IFeatureUnlocks::IsReady(GemsFeature) ? PoolKeys::PremiumWithGemsCard : PoolKeys::PremiumCard;
}

void ChoosePopup::SetData(Data data) {
    _bay = data.BoxActor;
    const BoxContainerActor* bay = _bay.Get();
    // The popup is about the level after the current one: a bay at level 1 is offered the looks of
    // level 2. Without a bay the level is 0.
    _level = bay ? bay->Level() + 1 : 0;
    _result = 0;
    _taken = false;
    _currentIndex = -1;
    _shownIndex = -1;
}

Engine::Task<void> ChoosePopup::Preload() {
    // Cleared before the lookup, so a failed one leaves no references; OnShowStart then builds no
    // cards and closes.
    _references.clear();
    const auto* box = LevelLooks(_bay.Get(), _level);
    if (!box) {
        Engine::Debug::LogError("[ChoosePopup] No looks for level " + std::to_string(_level) + " of the bay.");
        co_return;
    }
    _references = box->Variants();
    auto* loads = Tools::Services::Get<LoadService>();
    if (!loads) co_return;
    // The load consumes its list, so it gets a copy; _references itself is still needed for the
    // cards and for ShowLook.
    std::vector<Engine::RemoteContent::AssetReference> preload = _references;
    co_await loads->Preload(std::move(preload));
}

Engine::Task<void> ChoosePopup::OnShowStart() {
    if (auto* tutorials = Tutorials::ITutorialService::Find(); tutorials && tutorials->IsRunning())
        tutorials->Highlight({this});

    if (auto* header = UIPool::Get<LevelUpView>(PoolKeys::LevelUpView)) {
        _levelUpView = header;
        SceneObjectExtension::SetupToParent(*header, *this);
        header->SetData(_level);
        if (Engine::RectTransform* rect = header->RectNode())
            rect->SetSizeDelta(glm::vec2(0, rect->SizeDelta().y));
    }

    auto markers = Config<Core::Configs::Markers::MarkerConfigs>();
    const auto* box = LevelLooks(_bay.Get(), _level);
    for (std::size_t i = 0; i < _references.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        const auto* tier = markers ? markers->GetTierConfig(index) : nullptr;
        // Grades count from 0 while levels offered here count from 1: buying level 2 reads grade
        // 1.
        const auto* grade = tier ? tier->GetGradeConfig(_level - 1) : nullptr;
        std::vector<GameResource> rewards;
        if (grade) {
            rewards.emplace_back(grade->ExperienceForPurchase(), Currency::Experience);
            rewards.emplace_back(grade->TipsAmount(), Currency::Bucks);
        } else {
            // A missing grade only costs the card its rewards; it is still built and can be taken.
            Engine::Debug::LogError("[ChoosePopup] No decor grade " + std::to_string(_level - 1) + " in tier " +
                                    std::to_string(index) + ".");
        }
        auto* card = UIPool::Get<BaseChooseItemView>(PoolKeys::ChooseItemView(GetPostfix(index)));
        // A missing card keeps its empty slot. If card 1 were dropped, card 2 would move to slot 1
        // and answer with the wrong look.
        _views.emplace_back(card);
        if (!card) continue;
        card->GetTransform()->SetParent(_viewsContainer.Get(), false);
        _cardSubscriptions.emplace_back(card->Clicked.Subscribe([this](BaseChooseItemView* c) { OnCardClicked(c); }));
        _cardSubscriptions.emplace_back(card->Selected.Subscribe([this](BaseChooseItemView* c) { OnCardSelected(c); }));
        card->SetData(box ? box->GetPreview(_references[i]) : nullptr, rewards);
        if (tier) card->SetPrice(tier->TierPrice());
        card->Preview(index == PreviewedAtStart);
    }
    // This leaves _currentIndex at -1, so a first tap on card 2 still counts as a change. With
    // fewer than three looks the index is out of range and the bay is left as it was.
    ShowLook(PreviewedAtStart);
    // Without a look to take the popup could never close; it answers look 0 at once.
    if (_views.empty()) Close();
    return Popup::OnShowStart();
}

Engine::Task<void> ChoosePopup::PlayOpenAnimation() {
    std::vector<Engine::Task<void>> animations{Popup::PlayOpenAnimation()};
    if (LevelUpView* header = _levelUpView.Get()) animations.push_back(header->ShowAnimated());
    for (auto& view : _views) {
        if (BaseChooseItemView* card = view.Get()) animations.push_back(card->ShowAnimated());
    }
    co_await Engine::Tasks::WhenAll(animations);
}

// Reads _levelUpView and _views, so it has to run before ReleaseViews; after it only the popup's
// own animation would be left.
Engine::Task<void> ChoosePopup::PlayCloseAnimation() {
    std::vector<Engine::Task<void>> animations{Popup::PlayCloseAnimation()};
    if (LevelUpView* header = _levelUpView.Get()) animations.push_back(header->HideAnimated());
    for (auto& view : _views) {
        if (BaseChooseItemView* card = view.Get()) animations.push_back(card->HideAnimated());
    }
    co_await Engine::Tasks::WhenAll(animations);
}

// The card must not be null, because an empty slot compares equal to null. A card that is not in
// the list gives -1, which both handlers ignore.
int32_t ChoosePopup::IndexOf(const BaseChooseItemView* card) const {
    for (std::size_t i = 0; i < _views.size(); ++i)
        if (_views[i].Get() == card) return static_cast<int32_t>(i);
    return -1;
}

void ChoosePopup::ShowLook(int32_t index) {
    BoxContainerActor* bay = _bay.Get();
    if (!bay || index < 0 || static_cast<std::size_t>(index) >= _references.size()) return;
    // Records the look asked for, not one that has finished appearing: the setup below is started
    // and not waited for.
    _shownIndex = index;
    bay->SetupView(_references[static_cast<std::size_t>(index)]).Forget();
}

void ChoosePopup::OnCardClicked(BaseChooseItemView* card) {
    const int32_t index = IndexOf(card);
    if (index < 0 || index == _currentIndex) return;
    _currentIndex = index;
    // Goes over all the cards, so the one previewed before is switched off in the same pass that
    // switches the new one on.
    for (std::size_t i = 0; i < _views.size(); ++i) {
        if (BaseChooseItemView* view = _views[i].Get()) view->Preview(static_cast<int32_t>(i) == index);
    }
    ShowLook(_currentIndex);
}

void ChoosePopup::OnCardSelected(BaseChooseItemView* card) {
    const int32_t index = IndexOf(card);
    // The first card taken is final: a second press while the popup is closing cannot change the
    // result.
    if (index < 0 || _taken) return;
    _taken = true;
    _result = index;
    // A card can be taken without being tapped first. After a tap on card 0, taking card 1 finds
    // _currentIndex at 0 and puts look 1 on the bay; taking card 0 itself needs no new setup.
    if (index != _currentIndex) ShowLook(index);
    Close();
}

// Going back to look 0 needs _references, so it is done here, before ReleaseViews empties them.
// Opened with three looks and closed untouched, _shownIndex is 2 and _result 0, so look 0 is set
// up.
Engine::Task<void> ChoosePopup::OnHideStart() {
    if (auto* tutorials = Tutorials::ITutorialService::Find(); tutorials && tutorials->IsRunning())
        tutorials->Unhighlight(*this);
    // Closed without a card taken, the bay saves look 0: it shows that look, not a premium one
    // the player did not pay for.
    if (!_taken && _shownIndex != _result) ShowLook(_result);
    return Popup::OnHideStart();
}

Engine::Task<void> ChoosePopup::OnHideComplete() {
    ReleaseViews();
    return Popup::OnHideComplete();
}

void ChoosePopup::ReleaseViews() {
    // Subscriptions go before the cards return to the pool; otherwise a card reused elsewhere
    // would still call this popup.
    _cardSubscriptions.clear();
    for (auto& view : _views) {
        if (BaseChooseItemView* card = view.Get()) UIPool::Release(*card);
    }
    _views.clear();
    _references.clear();
    if (LevelUpView* header = _levelUpView.Get()) UIPool::Release(*header);
    _levelUpView = Engine::Ref<LevelUpView>();
}

void ChoosePopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_viewsContainer", _viewsContainer);
}

void ChoosePopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    map.Remap(_viewsContainer);
}

}  // namespace Geartide
