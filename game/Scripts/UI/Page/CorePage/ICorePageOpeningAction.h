#pragma once

#include <memory>

#include "Engine/Async/Task.h"

namespace Geartide {

// What the in-game page hands an opening action; it hands none.
struct OpenViewParam {};

// One of the actions the in-game page runs one after another each time it has been shown (a
// popup that opens by itself: daily rewards, level-up, an offer), in its template's order. Made
// by name from the template; each page made from the template has copies of its own.
class ICorePageOpeningAction {
public:
    virtual ~ICorePageOpeningAction() = default;

    // Whether the action wants to run now; asking may use up its turn.
    virtual bool IsActive() = 0;
    // Once it ran: no later action of the list runs.
    virtual bool PreventOther() const = 0;
    virtual bool RunInTutorial() const { return false; }
    virtual Engine::Task<void> Perform(const OpenViewParam* viewParam) = 0;
    // A new action in the state the template gives.
    virtual std::unique_ptr<ICorePageOpeningAction> Clone() const = 0;
};

}  // namespace Geartide
