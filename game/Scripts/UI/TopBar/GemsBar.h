#pragma once

#include "Scripts/UI/TopBar/BaseTopBar.h"

namespace Geartide {

// The top bar's premium-currency entry.
class GemsBar final : public BaseTopBar {
    ENGINE_COMPONENT(GemsBar)

public:
    GemsBar() = default;
    GemsBar(const GemsBar& other) = default;

    int32_t CurrencyValue() override;
    std::string FxName() const override { return "FlightGems"; }
    bool UseUniversalTrail() const override { return true; }

    // The same as DoShow.
    Engine::Task<void> DoShowForce(int layer = DefaultLayer, float delay = 0) { return DoShow(layer, delay); }
};

}  // namespace Geartide
