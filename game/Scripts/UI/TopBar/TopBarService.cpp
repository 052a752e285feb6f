/*
 * Takes the bar from the UI pool, fills in four balances and only then hands itself to the wallet,
 * which reaches the entries through Get. OnUnregistered goes the other way: the wallet lets go
 * first, then the bar returns to the pool. The bar and the data service can both be absent, so
 * they are looked up at each use instead of being kept as plain pointers.
 */
#include "Scripts/UI/TopBar/TopBarService.h"

#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/TopBar/BucksBar.h"
#include "Scripts/UI/TopBar/ExperienceTokensBar.h"
#include "Scripts/UI/TopBar/GemsBar.h"
#include "Scripts/UI/TopBar/LevelBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"

namespace Geartide {

namespace {

Data::PlayerDataManager* Wallet() {
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Player() : nullptr;
}

}  // namespace

TopBarService::~TopBarService() = default;

Engine::Task<void> TopBarService::OnRegistered(Brannock::Progresses&) {
    // The UI scaler is there once the window holders' scene runs; without it the bar stays at the
    // scene's root.
    WindowsHolders* holders = WindowsHolders::Instance();
    Engine::RectTransform* scaler = holders ? holders->UIScalerTransform() : nullptr;
    Engine::Transform* parent = scaler ? scaler->GetTransform() : nullptr;
    _topBar = Brannock::ObjectPool::UIPool::Get<MainTopBar>(PoolKeys::MainTopBar, parent);
    MainTopBar* bar = _topBar.Get();
    // Without a bar the wallet is never told of this service.
    if (!bar) co_return;
    bar->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    bar->LevelBar().ApplyInstantly();
    bar->BucksBar().ApplyInstantly();
    bar->GemsBar().ApplyInstantly();
    bar->ExperienceTokensBar().ApplyInstantly();
    if (Data::PlayerDataManager* wallet = Wallet()) wallet->SetTopBar(this);
}

void TopBarService::OnUnregistered() {
    // The wallet is cleared only while it still points here, so another bar set in the meantime
    // stays connected.
    if (Data::PlayerDataManager* wallet = Wallet(); wallet && wallet->TopBar() == this) wallet->SetTopBar(nullptr);
    if (MainTopBar* bar = _topBar.Get()) Brannock::ObjectPool::UIPool::Release(*bar);
    // A released bar may live on in the pool, so the reference has to be dropped by hand for
    // TopBar() to answer null.
    _topBar = nullptr;
}

Data::ICurrencyIndicator* TopBarService::Get(Currency currency) {
    MainTopBar* bar = _topBar.Get();
    return bar ? bar->Get(currency) : nullptr;
}

}  // namespace Geartide
