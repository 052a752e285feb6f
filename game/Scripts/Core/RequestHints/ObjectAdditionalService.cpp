/*
 * Owns the two request drivers and hands each its button from the in-game page, either during
 * registration or from the page's opening event.
 */
#include "Scripts/Core/RequestHints/ObjectAdditionalService.h"

#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/UIFlow/PageManager.h"

namespace Geartide {

Engine::Task<void> ObjectAdditionalService::OnRegistered(Brannock::Progresses&) {
    // Both drivers must exist before the page is looked up, because SetUp uses them straight away.
    _springAdditionalController = std::make_unique<SpringAdditionalController>();
    _snacksAdditionalController = std::make_unique<SnacksAdditionalController>();
    if (CorePage* page = PageManager::GetPage<CorePage>())
        SetUp(*page);
    else
        _openStarted = Page::OpenStarted.Subscribe([this](Page* page) { PageOnOpenStarted(page); });
    return Engine::Task<void>::CompletedTask();
}

void ObjectAdditionalService::OnUnregistered() { _openStarted.Reset(); }

void ObjectAdditionalService::PageOnOpenStarted(Page* page) {
    auto* corePage = dynamic_cast<CorePage*>(page);
    if (!corePage) return;
    // Other pages leave the subscription waiting; the first in-game page ends it, so later
    // openings do not bind again.
    _openStarted.Reset();
    SetUp(*corePage);
}

void ObjectAdditionalService::SetUp(CorePage& corePage) {
    _springAdditionalController->SetRequestView(corePage.SpringCoreRequestView());
    _snacksAdditionalController->SetRequestView(corePage.SnacksCoreRequestView());
}

}  // namespace Geartide
