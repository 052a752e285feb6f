#pragma once

namespace Geartide {

// Marks the page that the page manager's CloseLast never closes.
class IMainPage {
public:
    virtual ~IMainPage() = default;
};

}  // namespace Geartide
