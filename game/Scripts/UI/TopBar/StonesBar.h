#pragma once

#include "Scripts/UI/TopBar/BaseTopBar.h"

namespace Geartide {

// The top bar's stones entry; its particles are the gems'.
class StonesBar final : public BaseTopBar {
    ENGINE_COMPONENT(StonesBar)

public:
    StonesBar() = default;
    StonesBar(const StonesBar& other) = default;

    int32_t CurrencyValue() override;
    std::string FxName() const override { return "FlightGems"; }
    bool UseUniversalTrail() const override { return true; }

    // The same as DoShow.
    Engine::Task<void> DoShowForce(int layer = DefaultLayer, float delay = 0) { return DoShow(layer, delay); }
};

}  // namespace Geartide
