#pragma once

#include <memory>

#include "Scripts/UI/Page/CorePage/ICorePageOpeningAction.h"

namespace Geartide {

// Opens the daily rewards popup once per app run, at a show of the in-game page while today's
// reward is unclaimed and the feature is ready; it waits until the popup has closed. While today's
// reward is taken it keeps its turn for a later show.
class DailyRewardsAction final : public ICorePageOpeningAction {
public:
    bool IsActive() override;
    bool PreventOther() const override { return false; }
    Engine::Task<void> Perform(const OpenViewParam* viewParam) override;
    std::unique_ptr<ICorePageOpeningAction> Clone() const override {
        return std::make_unique<DailyRewardsAction>(*this);
    }

    bool WasOpenedThisRun() const { return _wasOpendToday; }

private:
    // For the rest of the app run, not a calendar day.
    bool _wasOpendToday = false;
};

}  // namespace Geartide
