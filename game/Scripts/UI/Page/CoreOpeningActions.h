#pragma once

#include <memory>

#include "Scripts/UI/Page/CorePage/ICorePageOpeningAction.h"

namespace Geartide {

class LevelUpService;

// The level-up rewards, at every show of the in-game page while the player's level is behind the
// one his experience has earned; it waits until the level-up popup has closed.
class LevelUpAction final : public ICorePageOpeningAction {
public:
    bool IsActive() override;
    bool PreventOther() const override { return false; }
    Engine::Task<void> Perform(const OpenViewParam* viewParam) override;
    std::unique_ptr<ICorePageOpeningAction> Clone() const override { return std::make_unique<LevelUpAction>(); }

private:
    // Found on first use and kept; services live for the run.
    LevelUpService* Service();

    LevelUpService* _levelUpService = nullptr;
};

// A pack offer that takes one turn per app run: the first show of the in-game page uses it up,
// also when the offer is not shown then (its feature not ready, the pack bought, a tutorial running).
class OneTurnCoreAction : public ICorePageOpeningAction {
public:
    bool IsActive() final;
    bool PreventOther() const final { return false; }

    bool WasOpenedThisRun() const { return _wasOpendToday; }

protected:
    // Whether the offer is shown, asked at its one turn.
    virtual bool WantsToOpen() = 0;

private:
    // For the rest of the app run, not a calendar day.
    bool _wasOpendToday = false;
};

// The no-ads offer, while its feature is ready and no-ads is not bought; it waits until the
// popup has hidden.
class NoAdCoreAction final : public OneTurnCoreAction {
public:
    Engine::Task<void> Perform(const OpenViewParam* viewParam) override;
    std::unique_ptr<ICorePageOpeningAction> Clone() const override { return std::make_unique<NoAdCoreAction>(); }

protected:
    bool WantsToOpen() override;
};

// The premium pack's offer, while its feature is ready and premium is not bought; it waits until
// the popup has hidden.
class PremiumCoreAction final : public OneTurnCoreAction {
public:
    Engine::Task<void> Perform(const OpenViewParam* viewParam) override;
    std::unique_ptr<ICorePageOpeningAction> Clone() const override { return std::make_unique<PremiumCoreAction>(); }

protected:
    bool WantsToOpen() override;
};

// The level-up, no-ads and premium actions by their class names. Idempotent.
void RegisterCoreOpeningActions();

}  // namespace Geartide
