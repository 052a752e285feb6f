/*
 * Fills the pooled reward tiles and plays their show and hide. The base tile holds the shared
 * parts, and the two final tiles differ in what their SetUp writes into them. SetUp tints the
 * background, then sets icon and text, taking descriptions and content icons from the configs
 * service. Each part is looked up through a Ref and skipped when absent, so a template may leave
 * parts out.
 */
#include "Scripts/UI/Popup/Shop/RewardViews.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ContentConfig.h"
#include "Scripts/Configs/CurrencyConfig.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::ShopPopups {

namespace {

// Null when the service is not registered, so callers test the config before reading from it.
template <class TConfig>
std::shared_ptr<TConfig> Config() {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    return configs ? configs->Get<TConfig>() : nullptr;
}

}  // namespace

BaseRewardView::~BaseRewardView() = default;

// Without an animation the returned task is an empty one, so a caller can await a tile either way.
Engine::Task<void> BaseRewardView::DoShow() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoShow(0);
    return {};
}

Engine::Task<void> BaseRewardView::DoHide() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoHide(0);
    return {};
}

void BaseRewardView::Hide() {
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
}

void BaseRewardView::Tint(const Engine::Color32& backgroundColor) {
    Brannock::UI::Image* background = _background.Get();
    if (!background) return;
    Engine::Color32 color = backgroundColor;
    // The alpha is read from the image before the colour is replaced: a tint of (10, 20, 30, 255)
    // on a background with alpha 128 gives (10, 20, 30, 128).
    color.a = background->Color().a;
    background->SetColor(color);
}

void BaseRewardView::SetText(const std::string& text) {
    if (MultiText* label = _rewardText.Get()) label->SetValue(text);
}

void BaseRewardView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "RewardIcon", _rewardIcon);
    reader.ReadRef(fields, "Background", _background);
    reader.ReadRef(fields, "RewardText", _rewardText);
    reader.ReadRef(fields, "_animation", _animation);
}

void BaseRewardView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_rewardIcon, _background, _rewardText, _animation);
}

// An amount of 250 reads "+250"; no config is needed here.
void NoAdsRewardView::SetUp(const GameResource& resource, const Engine::Color32& backgroundColor) {
    Tint(backgroundColor);
    if (Brannock::UI::Image* icon = RewardIcon()) icon->SetSprite(CurrencyExtensions::Sprite(resource.Currency()));
    SetText(std::string("+").append(std::to_string(resource.Amount())));
}

void ShopRewardView::SetUp(const GameResource& resource, const Engine::Color32& backgroundColor) {
    Tint(backgroundColor);
    if (Brannock::UI::Image* icon = RewardIcon()) icon->SetSprite(CurrencyExtensions::Sprite(resource.Currency()));
    const auto config = Config<Configs::CurrencyConfig>();
    const std::string* description = config ? config->GetCurrencyDescription(resource.Currency()) : nullptr;
    SetText(std::string("+")
                .append(std::to_string(resource.Amount()))
                .append(" ")
                .append(description ? *description : std::string()));
}

void ShopRewardView::SetUp(const std::string& contentName, const Engine::Color32& backgroundColor) {
    Tint(backgroundColor);
    const auto config = Config<Configs::ContentConfig>();
    // The icon is set even to null and the text even to empty, so a tile reused from the pool does
    // not keep what it showed before.
    if (Brannock::UI::Image* icon = RewardIcon())
        icon->SetSprite(config ? config->GetIconByName(contentName) : nullptr);
    const std::string* description = config ? config->GetDescription(contentName) : nullptr;
    SetText(description ? *description : std::string());
}

}  // namespace Geartide::UI::ShopPopups
