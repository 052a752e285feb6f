/*
 * Binds a top-bar entry to the bucks balance and to its flight effect, leaving showing, hiding and
 * clicks to the base class.
 */
#pragma once

#include "Scripts/UI/TopBar/BaseTopBar.h"

namespace Geartide {

// The top bar's soft-currency entry.
class BucksBar final : public BaseTopBar {
    ENGINE_COMPONENT(BucksBar)

public:
    BucksBar() = default;
    BucksBar(const BucksBar& other) = default;

    int32_t CurrencyValue() override;
    std::string FxName() const override { return "FlightBucks"; }
    bool UseUniversalTrail() const override { return true; }
};

}  // namespace Geartide
