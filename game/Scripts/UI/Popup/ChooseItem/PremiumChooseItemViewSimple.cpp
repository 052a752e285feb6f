#include "Scripts/UI/Popup/ChooseItem/PremiumChooseItemViewSimple.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Services/Services.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::ChooseItem {

PremiumChooseItemViewSimple::~PremiumChooseItemViewSimple() = default;

void PremiumChooseItemViewSimple::Preview(bool value) {
    if (auto* selected = _selectedImage.Get()) selected->SetEnabled(value);
}

void PremiumChooseItemViewSimple::OnGetButtonClick() { TakeForAdvert().Forget(); }

Engine::Task<void> PremiumChooseItemViewSimple::TakeForAdvert() {
    // Without the ads service no advert can be watched, so the card cannot be taken this way.
    auto* ads = Tools::Services::Get<Ads::AdsService>();
    if (!ads) co_return;
    Engine::Ref<PremiumChooseItemViewSimple> self(this);
    const int releases = Releases();
    const bool rewarded = co_await ads->ShowRewardWithMessage(Ads::RewardAdsPlacement::decor_premium, GetTransform());
    // The card may have gone back to its pool or been destroyed meanwhile.
    if (rewarded && self && self->Releases() == releases) Select();
}

void PremiumChooseItemViewSimple::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseChooseItemView::ReadFields(fields, reader);
    reader.ReadRef(fields, "_selectedImage", _selectedImage);
}

void PremiumChooseItemViewSimple::RemapReferences(const Engine::ReferenceMap& map) {
    BaseChooseItemView::RemapReferences(map);
    map.Remap(_selectedImage);
}

}  // namespace Geartide::UI::ChooseItem
