#pragma once

#include <memory>

#include "Scripts/UI/Page/CorePage/ICorePageOpeningAction.h"

namespace Geartide {

// Opens the offline rewards popup (not from the shop) once per app run, at the first show of the
// in-game page, when the feature is ready and the refreshed offline income has a reward to take;
// it waits until the popup has hidden. The first ask uses up its turn whatever it answers.
class OfflineRewardsAction final : public ICorePageOpeningAction {
public:
    bool IsActive() override;
    bool PreventOther() const override { return false; }
    Engine::Task<void> Perform(const OpenViewParam* viewParam) override;
    std::unique_ptr<ICorePageOpeningAction> Clone() const override {
        return std::make_unique<OfflineRewardsAction>(*this);
    }

    bool IsRequestedOnce() const { return _isRequestedOnce; }

private:
    bool _isRequestedOnce = false;
};

}  // namespace Geartide
