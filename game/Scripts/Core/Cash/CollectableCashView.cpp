/*
 * Adds to the cash flight an in-progress flag, raised by Send and lowered on landing or release,
 * and a credit under the Tips placement.
 */
#include "Scripts/Core/Cash/CollectableCashView.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

glm::vec3 CollectableCashView::Position() const { return Transform()->Position(); }

Engine::Tween CollectableCashView::Send(Engine::Transform* target) {
    _isInProgress = true;
    return CashView::Send(target, true);
}

// The credit comes first, as it needs the bundle's resource before the pool takes it back.
void CollectableCashView::Apply() {
    _isInProgress = false;
    DataService::Credit(Resource(), Analytics::GamePlacement::Tips, CurrencyBarUpdateType::Apply);
    Brannock::ObjectPool::CorePool::Release(*this);
    Dispose();
}

void CollectableCashView::OnReleased() {
    _isInProgress = false;
    CashView::OnReleased();
}

}  // namespace Geartide
