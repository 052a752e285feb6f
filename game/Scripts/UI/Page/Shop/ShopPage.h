#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "UIFlow/Contexts/IDataReceiver.h"

namespace Brannock::UI {
class BaseButton;
class ScrollView;
}  // namespace Brannock::UI

namespace Geartide {

namespace Shop {
class PurchaseViewConfig;
}

namespace UI::ShopPage {

class BaseCategoryView;
using Shop::ShopCategoryType;

// Where the shop page opens: at a category, or (with None) where a currency is sold.
struct ShopPageData {
    ShopCategoryType CategoryType = ShopCategoryType::None;
    Geartide::Currency Currency = Geartide::Currency::Unknown;
};

// The shop: its categories in one vertical list, each when its feature is ready and it still has
// something to sell, built anew at every show from the shop pool. Opened with data it scrolls to a
// category or to the packs of a currency; the data is kept, so a later open without data scrolls
// the same way. Fields: those of the page, _backButton, _listContainer (the ScrollView).
class ShopPage final : public Page, public Brannock::UIFlow::IDataReceiver<ShopPageData> {
    ENGINE_COMPONENT(ShopPage)

public:
    using Data = ShopPageData;

    static constexpr float ScrollDuration = 0.5f;
    static constexpr float CategoryShowStep = 0.05f;

    ShopPage() = default;
    // A copy holds no categories, data or listeners.
    ShopPage(const ShopPage& other)
        : Page(other), _backButton(other._backButton), _listContainer(other._listContainer) {}
    ~ShopPage() override;

    void SetData(Data data) override { _data = data; }
    const std::optional<Data>& GetData() const { return _data; }

    // The list's position for the category at the index of count shown: 1 − index / (count − 1),
    // the first at the top and the last at the bottom; 0 with a single one; none for an index
    // outside the list.
    static std::optional<float> ScrollTarget(int index, int count);
    // The target of the first shown category of the type; none when no such category is shown.
    std::optional<float> ScrollTarget(ShopCategoryType shopCategoryType) const;
    // Tweens the list there over 0.5 s; None, or a category not shown, scrolls nowhere.
    void ScrollToCategory(ShopCategoryType shopCategoryType);
    // Bucks and gems to their categories; any other currency nowhere.
    void ScrollToCurrency(Geartide::Currency currency);

    template <class T>
    T* GetCategory() const {
        for (const auto& view : _categoryViews)
            if (auto* category = dynamic_cast<T*>(view.Get())) return category;
        return nullptr;
    }
    // The shown categories, in their order on screen.
    std::vector<BaseCategoryView*> Categories() const;
    Brannock::UI::ScrollView* ListContainer() const { return _listContainer.Get(); }

    Engine::Task<void> OnCreate() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> PlayCloseAnimation() override;
    Engine::Task<void> OnHideComplete() override;

private:
    struct Shown {
        Engine::Ref<BaseCategoryView> view;
        Engine::ScopedSubscription becomeEmpty;
        Engine::ScopedSubscription notEnoughCurrency;
        BaseCategoryView* Get() const { return view.Get(); }
    };

    void TryAddCategory(const char* featureTrigger, const char* viewId,
                        const std::shared_ptr<Shop::PurchaseViewConfig>& purchaseViewConfig);
    void OnBecomeEmpty(BaseCategoryView& category);
    void RemoveCategory(BaseCategoryView& category);
    void ReleaseAll();

    Engine::Ref<Brannock::UI::BaseButton> _backButton;
    Engine::Ref<Brannock::UI::ScrollView> _listContainer;
    std::vector<Shown> _categoryViews;
    std::optional<Data> _data;
    Engine::ScopedSubscription _backClick;
};

// Opens the shop page for the screens below it.
class ShopPagesService final : public Tools::Service, public Shop::IShopPages {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    // None opens without data: the page scrolls as it last did.
    void OpenShop(ShopCategoryType category) override;
    void OpenShopForCurrency(Geartide::Currency currency) override;
};

}  // namespace UI::ShopPage
}  // namespace Geartide
