#pragma once

#include <memory>
#include <string>

#include "Engine/Async/Task.h"
#include "Scripts/Tutorials/TutorialProcedures.h"
#include "Scripts/Tutorials/TutorialRunnerWithDependency.h"
#include "Scripts/Tutorials/TutorialStep.h"

namespace Brannock::UIFlow {
class IContext;
}
namespace Engine {
class SceneObject;
}

namespace Geartide::Tutorials {

class OfferPopupTutorialRunner;

namespace OfferPopups {

// The ads service's interstitial for the tutorial, shown only when its pacing allows one.
class TryShowInterStep final : public TutorialStep {
public:
    const char* Name() const override { return "TryShowInterStep"; }
    void Prepare() override;

private:
    Engine::Task<void> Run();
};

// The runner's offer popup, lifted onto the tutorial layer while it is shown; done when it has
// hidden (bought or closed).
class OfferPopupStep : public TutorialStep {
public:
    explicit OfferPopupStep(OfferPopupTutorialRunner& runner) : _runner(runner) {}
    void Prepare() override;

private:
    Engine::Task<void> Run();
    OfferPopupTutorialRunner& _runner;
};

class ShowNoAds final : public OfferPopupStep {
public:
    using OfferPopupStep::OfferPopupStep;
    const char* Name() const override { return "ShowNoAds"; }
};

class ShowPremium final : public OfferPopupStep {
public:
    using OfferPopupStep::OfferPopupStep;
    const char* Name() const override { return "ShowPremium"; }
};

// The runner's feature unlocked and its in-game page button pulsed.
class OfferButtonStep : public TutorialStep {
public:
    explicit OfferButtonStep(OfferPopupTutorialRunner& runner) : _runner(runner) {}
    void Prepare() override;

private:
    OfferPopupTutorialRunner& _runner;
};

class ShowNoAdsButton final : public OfferButtonStep {
public:
    using OfferButtonStep::OfferButtonStep;
    const char* Name() const override { return "ShowNoAdsButton"; }
};

class ShowPremiumButton final : public OfferButtonStep {
public:
    using OfferButtonStep::OfferButtonStep;
    const char* Name() const override { return "ShowPremiumButton"; }
};

}  // namespace OfferPopups

// Presents one of the shop's paid offers once, right after the tutorial before it: once no popup
// is open (or the popup it waits for has closed) its popup opens, and then its feature is
// unlocked and its in-game page button pulsed. It shows no view of its own.
class OfferPopupTutorialRunner : public TutorialRunnerWithDependency {
public:
    using TutorialRunnerWithDependency::TutorialRunnerWithDependency;

    TutorialQueue& Queue() override { return _queue; }
    void Subscribe() override;

    // Opens the offer popup; its context.
    virtual std::shared_ptr<Brannock::UIFlow::IContext> OpenPopup() const = 0;
    // The open popup's view; null when it is not loaded.
    virtual Engine::SceneObject* PopupView() const = 0;
    virtual const char* FeatureName() const = 0;
    virtual UI::Buttons::FeatureButton* Button(CorePage& page) const = 0;

protected:
    // Waits for no popup, or for its own waited-for popup to close, then fills the queue.
    virtual void WaitForPopups(std::function<void()> start) = 0;
    virtual void AddSteps() = 0;
    PopupWait _popups;

private:
    TutorialQueue _queue;
    CoreWait _core;
};

// The no-ads offer: an interstitial first when the pacing allows, then the no-ads popup, then the
// in-game page's no-ads button. Waits for the upgrade popup to close when a popup is open.
class NoAdsTutorialRunner final : public OfferPopupTutorialRunner {
public:
    static constexpr const char* Feature = "No ADS Offer";

    using OfferPopupTutorialRunner::OfferPopupTutorialRunner;

    TutorialId Id() const override { return TutorialId::NoAds; }
    std::shared_ptr<Brannock::UIFlow::IContext> OpenPopup() const override;
    Engine::SceneObject* PopupView() const override;
    const char* FeatureName() const override { return Feature; }
    UI::Buttons::FeatureButton* Button(CorePage& page) const override;

protected:
    void WaitForPopups(std::function<void()> start) override;
    void AddSteps() override;
};

// The premium pack: its popup, then the shop's premium category. Waits for the no-ads popup to
// close when a popup is open.
class PremiumTutorialRunner final : public OfferPopupTutorialRunner {
public:
    static constexpr const char* Feature = "ShopPremiumCategory";

    using OfferPopupTutorialRunner::OfferPopupTutorialRunner;

    TutorialId Id() const override { return TutorialId::Premium; }
    std::shared_ptr<Brannock::UIFlow::IContext> OpenPopup() const override;
    Engine::SceneObject* PopupView() const override;
    const char* FeatureName() const override { return Feature; }
    UI::Buttons::FeatureButton* Button(CorePage& page) const override;

protected:
    void WaitForPopups(std::function<void()> start) override;
    void AddSteps() override;
};

}  // namespace Geartide::Tutorials
