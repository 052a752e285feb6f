#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Core/Tooltips/BaseTooltipView.h"

namespace Geartide::Data {
class PlayerDataManager;
}

namespace Geartide::Core::Tooltips {

// A tooltip that finishes a purchase: raises Purchased once the player paid the rest in gems or
// watched an advert for it.
class BasePurchasableTooltip : public BaseTooltipView {
public:
    // Each kind raises its own.
    virtual Engine::Event<>& Purchased() = 0;

protected:
    BasePurchasableTooltip() = default;
    BasePurchasableTooltip(const BasePurchasableTooltip& other) : BaseTooltipView(other) {}

    // The wallet, from the data service on first use.
    Geartide::Data::PlayerDataManager* Data();

private:
    Geartide::Data::PlayerDataManager* _data = nullptr;
};

}  // namespace Geartide::Core::Tooltips
