/*
 * Binds a top-bar entry to the experience-token balance and to its flight effect, with showing,
 * hiding and clicks left to the base class.
 */
#pragma once

#include "Scripts/UI/TopBar/BaseTopBar.h"

namespace Geartide {

// The top bar's experience-token entry.
class ExperienceTokensBar final : public BaseTopBar {
    ENGINE_COMPONENT(ExperienceTokensBar)

public:
    ExperienceTokensBar() = default;
    ExperienceTokensBar(const ExperienceTokensBar& other) = default;

    int32_t CurrencyValue() override;
    std::string FxName() const override { return "FlightExperienceTokens"; }
    bool UseUniversalTrail() const override { return true; }
};

}  // namespace Geartide
