#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFlow/Contexts/IDataReceiver.h"
#include "UIFlow/Contexts/IDataSender.h"

namespace Engine {
class Transform;
}
namespace Geartide::UI::ChooseItem {
class BaseChooseItemView;
class LevelUpView;
}  // namespace Geartide::UI::ChooseItem

namespace Geartide {

class BoxContainerActor;

// What the design-choice popup is opened with: the bay being upgraded.
struct ChoosePopupData {
    Engine::Ref<BoxContainerActor> BoxActor;
};

// The popup in which the player picks the look of a bay's next level: one card per look of that
// level with its rewards (cards 0 and 1 the common looks, card 2 the premium one); tapping a card
// shows its look on the bay, taking one closes the popup with its index. It opens with the premium
// card previewed and look 2 on the bay. Closed without a card taken, it answers 0 and puts look 0
// back on the bay, so the bay shows the look it saves. Fields: the popup's, _viewsContainer.
class ChoosePopup : public Popup,
                    public Brannock::UIFlow::IDataReceiver<ChoosePopupData>,
                    public Brannock::UIFlow::IDataSender<int32_t> {
    ENGINE_COMPONENT(ChoosePopup)

public:
    using Data = ChoosePopupData;

    static constexpr const char* GemsFeature = Triggers::FeatureNames::GemsInOffers;
    static constexpr int32_t PreviewedAtStart = 2;

    ChoosePopup() = default;
    // A copy holds no cards and no data.
    ChoosePopup(const ChoosePopup& other) : Popup(other), _viewsContainer(other._viewsContainer) {}
    ~ChoosePopup() override;

    // The card kind of a look index, as the cards' pool keys bracket it.
    static std::string GetPostfix(int32_t index);

    void SetData(Data data) override;
    int32_t Result() const override { return _result; }

    int32_t CurrentIndex() const { return _currentIndex; }
    int32_t Level() const { return _level; }
    // The cards in look order (an entry is empty where the pool had no card).
    const std::vector<Engine::Ref<UI::ChooseItem::BaseChooseItemView>>& Views() const { return _views; }
    UI::ChooseItem::LevelUpView* Header() const { return _levelUpView.Get(); }

    Engine::Task<void> Preload() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> PlayCloseAnimation() override;
    Engine::Task<void> OnHideStart() override;
    Engine::Task<void> OnHideComplete() override;

private:
    void OnCardClicked(UI::ChooseItem::BaseChooseItemView* card);
    void OnCardSelected(UI::ChooseItem::BaseChooseItemView* card);
    int32_t IndexOf(const UI::ChooseItem::BaseChooseItemView* card) const;
    void ShowLook(int32_t index);
    void ReleaseViews();

    Engine::Ref<Engine::Transform> _viewsContainer;
    std::vector<Engine::Ref<UI::ChooseItem::BaseChooseItemView>> _views;
    std::vector<Engine::ScopedSubscription> _cardSubscriptions;
    std::vector<Engine::RemoteContent::AssetReference> _references;
    int32_t _currentIndex = -1;
    Engine::Ref<UI::ChooseItem::LevelUpView> _levelUpView;
    Engine::Ref<BoxContainerActor> _bay;
    int32_t _level = 0;
    int32_t _result = 0;
    bool _taken = false;
    // The look the popup last put on the bay; -1 before it put one.
    int32_t _shownIndex = -1;
};

}  // namespace Geartide
