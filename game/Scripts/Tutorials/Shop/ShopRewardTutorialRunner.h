#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Tutorials/TutorialProcedures.h"
#include "Scripts/Tutorials/TutorialRunner.h"
#include "Scripts/Tutorials/TutorialStep.h"

namespace Geartide::UI::ShopPage {
class ShopPage;
class SpecialOffersPackView;
}  // namespace Geartide::UI::ShopPage

namespace Geartide::Tutorials {

class ShopRewardTutorialRunner;

namespace ShopReward {

class PrepareStep final : public TutorialStep {
public:
    explicit PrepareStep(ShopRewardTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "PrepareStep"; }
    void Prepare() override;

private:
    ShopRewardTutorialRunner& _runner;
};

// The hand on the in-game page's shop button (once no popup is open, or the level-up popup has
// closed) until the shop page starts opening, which scrolls it to the special offers.
class OpenStep final : public TutorialStep {
public:
    explicit OpenStep(ShopRewardTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "OpenStep"; }
    void Prepare() override;

private:
    Engine::Task<void> SetUp();

    ShopRewardTutorialRunner& _runner;
    ButtonPointer _pointer;
    PopupWait _levelUpClosed;
    Engine::ScopedSubscription _pageCloseStarted;
    Engine::ScopedSubscription _pageOpenStarted;
};

// Once the shop page has opened: the hand on the first special offer until it is pressed.
class FreeStep final : public TutorialStep {
public:
    explicit FreeStep(ShopRewardTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "FreeStep"; }
    void Prepare() override;

private:
    void OnShopOpened(UI::ShopPage::ShopPage& page);
    Engine::Task<void> OnPackClicked();

    ShopRewardTutorialRunner& _runner;
    Engine::Ref<UI::ShopPage::ShopPage> _shopPage;
    Engine::Ref<UI::ShopPage::SpecialOffersPackView> _view;
    ControlPointer _pointer;
    Engine::ScopedSubscription _pageOpenCompleted;
    Engine::ScopedSubscription _clicked;
};

class UnloadStep final : public TutorialStep {
public:
    explicit UnloadStep(ShopRewardTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "UnloadStep"; }
    void Prepare() override;

private:
    ShopRewardTutorialRunner& _runner;
};

}  // namespace ShopReward

// Shows the shop's free special offers: as soon as "ShopSpecialOffersCategory" is ready, a hand
// on the in-game page's shop button, the shop scrolled to its special offers, a hand on the first
// offer until it is pressed.
class ShopRewardTutorialRunner : public TutorialRunner {
public:
    static constexpr const char* Feature = "ShopSpecialOffersCategory";

    using TutorialRunner::TutorialRunner;

    TutorialId Id() const override { return TutorialId::ShopReward; }
    TutorialQueue& Queue() override { return _queue; }
    void Prepare() override { Subscribe(); }
    void Subscribe() override;

    AssetReference& HandViewReference() { return _handViewReference; }

private:
    void StartQueue();

    BaseCoreController* _coreController = nullptr;
    TutorialQueue _queue;
    AssetReference _handViewReference;
    CoreWait _core;
    FeatureWait _feature;
};

}  // namespace Geartide::Tutorials
