#include "Scripts/UI/Popup/Offers/OfferPopups.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide::UI::Offers {

namespace {

Data::CoreDataManager* CoreData() {
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Core() : nullptr;
}

void PlayJingle(Brannock::SoundsNames sound) {
    if (Extensions::AudiClipExtensions::Instance()) Extensions::AudiClipExtensions::PlaySound(sound);
}

}  // namespace

void BucksOfferPopup::SetData(BucksOfferParam data) {
    BaseOfferPopup::SetData(data);
    _data = std::move(data);
    if (MultiText* text = _rewardText.Get()) text->SetValue("<sprite name=\"Bucks\"> +" + std::to_string(_data.Reward));
}

void BucksOfferPopup::OnFreeButtonClick() {
    if (_data.HasFree) {
        if (auto* core = CoreData()) core->SetFreeBucksOfferAttemptUsedStatus();
    }
    BaseOfferPopup::OnFreeButtonClick();
}

Engine::Task<void> BucksOfferPopup::OnShowStart() {
    PlayJingle(Brannock::UI_Premium_Case_Jingle);
    return BaseOfferPopup::OnShowStart();
}

void BucksOfferPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseOfferPopup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_rewardText", _rewardText);
}

void BucksOfferPopup::RemapReferences(const Engine::ReferenceMap& map) {
    BaseOfferPopup::RemapReferences(map);
    map.Remap(_rewardText);
}

std::string SpeedUpPopup::TimerValue(int32_t durationSeconds) {
    return std::to_string(durationSeconds / 60 % 60) + " M";
}

void SpeedUpPopup::SetData(VehicleOfferParam data) {
    BaseOfferPopup::SetData(data);
    _data = std::move(data);
    if (MultiText* text = _timerText.Get()) text->SetValue(TimerValue(_data.VehicleConfig.Duration()));
    if (MultiText* text = _speedBonusText.Get())
        text->SetValue("+" + MathExtensions::ToGeneralText(_data.VehicleConfig.SpeedBonus()) + "%");
}

void SpeedUpPopup::OnFreeButtonClick() {
    if (_data.HasFree) {
        if (auto* core = CoreData()) core->SetFreeVehicleOfferAttemptUsedStatus();
    }
    BaseOfferPopup::OnFreeButtonClick();
}

Engine::Task<void> SpeedUpPopup::OnShowStart() {
    PlayJingle(Brannock::UI_Premium_Monocycle_Jingle);
    return BaseOfferPopup::OnShowStart();
}

void SpeedUpPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseOfferPopup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_timerText", _timerText);
    reader.ReadRef(fields, "_speedBonusText", _speedBonusText);
}

void SpeedUpPopup::RemapReferences(const Engine::ReferenceMap& map) {
    BaseOfferPopup::RemapReferences(map);
    map.Remap(_timerText, _speedBonusText);
}

void VipClientPopup::SetData(VisitorOfferParam data) {
    BaseOfferPopup::SetData(data);
    _data = std::move(data);
}

}  // namespace Geartide::UI::Offers
