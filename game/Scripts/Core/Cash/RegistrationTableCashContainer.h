#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Core/Cash/CashContainer.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

// The reception's pile: counts what was paid since the last collection, shows it against its
// capacity and turns payments away once full.
class RegistrationTableCashContainer final : public CashContainer {
    ENGINE_COMPONENT(RegistrationTableCashContainer)

public:
    static constexpr float ProgressDuration = 0.3f;

    RegistrationTableCashContainer() = default;
    RegistrationTableCashContainer(const RegistrationTableCashContainer& other)
        : IActor(other), CashContainer(other), _progressImage(other._progressImage), _progressText(other._progressText) {}

    int32_t Amount() const { return _amount; }
    int32_t MaxAmount() const { return _maxAmount; }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    Analytics::GamePlacement GamePlacement() const override { return Analytics::GamePlacement::RegistrationTable; }
    // A full pile discards the payment whole; one that crosses the capacity is still dropped whole.
    void DropMoney(const glm::vec3& from, const GameResource& reward) override;
    void TrySendCash(Engine::Transform* player) override;

    void SetProgressImage(Brannock::UI::Image* image) { _progressImage = image; }
    void SetProgressText(Engine::TextLabel* text) { _progressText = text; }

    // Fields: those of CashContainer, _progressImage, _progressText.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void ShowProgress(bool animated);
    void SetShown(int32_t amount);

    Engine::Ref<Brannock::UI::Image> _progressImage;
    Engine::Ref<Engine::TextLabel> _progressText;
    int32_t _maxAmount = 0;
    int32_t _amount = 0;
    Engine::Tween _progressTween;
    int32_t _animatedAmount = 0;
};

// A vending machine's pile: the player's tips bonus and income factor raise every sale.
class VendingCashContainer final : public CashContainer {
    ENGINE_COMPONENT(VendingCashContainer)

public:
    VendingCashContainer() = default;
    VendingCashContainer(const VendingCashContainer& other) : IActor(other), CashContainer(other) {}

    Analytics::GamePlacement GamePlacement() const override { return Analytics::GamePlacement::Vending; }
    void DropMoney(const glm::vec3& from, const GameResource& reward) override;
};

}  // namespace Geartide
