#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Data/ITopBar.h"
#include "Scripts/Services/Service.h"

namespace Geartide {

class MainTopBar;

// Keeps the game's one top bar: takes it from the UI pool under the screen-scaled UI root when the
// services start (every entry hidden, all but stones showing their balance), and gives it back
// when it leaves. It is also the wallet's way to the bar: once started, every balance change
// through the wallet asks the changed currency's entry to catch up. Starts after the data service.
class TopBarService : public Tools::Service, public Data::ITopBar {
public:
    ~TopBarService() override;

    // Null before the start step, and once the bar is gone.
    MainTopBar* TopBar() const { return _topBar.Get(); }

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void OnUnregistered() override;

    // The bar's entry of the currency; null without a bar or an entry.
    Data::ICurrencyIndicator* Get(Currency currency) override;

private:
    Engine::Ref<MainTopBar> _topBar;
};

}  // namespace Geartide
