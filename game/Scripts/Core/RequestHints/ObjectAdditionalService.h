#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Scripts/Core/RequestHints/SnacksAdditionalController.h"
#include "Scripts/Core/RequestHints/SpringAdditionalController.h"
#include "Scripts/Services/Service.h"

namespace Geartide {

class CorePage;
class Page;

// Creates the two request drivers for the whole run and binds them to the in-game page's request
// buttons as soon as that page exists: at once, or when it first starts opening.
class ObjectAdditionalService : public Tools::Service {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void OnUnregistered() override;

    // Null before the start step.
    SpringAdditionalController* SpringController() const { return _springAdditionalController.get(); }
    SnacksAdditionalController* SnacksController() const { return _snacksAdditionalController.get(); }

private:
    void PageOnOpenStarted(Page* page);
    void SetUp(CorePage& corePage);

    std::unique_ptr<SpringAdditionalController> _springAdditionalController;
    std::unique_ptr<SnacksAdditionalController> _snacksAdditionalController;
    Engine::ScopedSubscription _openStarted;
};

}  // namespace Geartide
