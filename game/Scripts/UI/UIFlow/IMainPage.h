#pragma once

namespace Geartide {

// Marks the page that the page manager's CloseLast never closes, so that the back key leaves it.
// The in-game page carries it: closing that page would bring back the loading page below it,
// whose start-up chain must not run twice.
class IMainPage {
public:
    virtual ~IMainPage() = default;
};

}  // namespace Geartide
