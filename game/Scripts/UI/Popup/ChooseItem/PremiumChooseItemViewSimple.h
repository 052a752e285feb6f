#pragma once

#include "Scripts/UI/Popup/ChooseItem/BaseChooseItemView.h"

namespace Geartide::UI::ChooseItem {

// The premium look's card, taken after a rewarded advert: Selected only when the advert was
// watched to the end. Its preview shows its selected frame. Fields: the base's, _selectedImage.
class PremiumChooseItemViewSimple : public BaseChooseItemView {
    ENGINE_COMPONENT(PremiumChooseItemViewSimple)

public:
    PremiumChooseItemViewSimple() = default;
    PremiumChooseItemViewSimple(const PremiumChooseItemViewSimple& other)
        : BaseChooseItemView(other), _selectedImage(other._selectedImage) {}
    ~PremiumChooseItemViewSimple() override;

    std::string Postfix() const override { return "Premium"; }
    void Preview(bool value) override;
    Brannock::UI::Image* SelectedImage() const { return _selectedImage.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnGetButtonClick() override;

private:
    Engine::Task<void> TakeForAdvert();

    Engine::Ref<Brannock::UI::Image> _selectedImage;
};

}  // namespace Geartide::UI::ChooseItem
