/*
 * Forwards a view's close request to its context and its active state to its scene object.
 */
#include "UIFlow/Views/View.h"

#include "Engine/Core/Debug.h"
#include "Engine/Scene/SceneObject.h"
#include "UIFlow/Contexts/Context.h"

namespace Brannock::UIFlow {

View::~View() = default;

void View::Close() {
    // The lock keeps the context alive during the call.
    if (auto context = _context.lock()) context->ExecuteClose().Forget();
}

void View::SetActive(bool active) {
    if (auto* owner = GetSceneObject()) owner->SetActive(active);
}

void View::OnPreloadExceptionHandle(std::exception_ptr exception) { Engine::Debug::LogException(exception); }

}  // namespace Brannock::UIFlow
