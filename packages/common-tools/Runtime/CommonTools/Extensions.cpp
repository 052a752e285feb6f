#include "Extensions.h"

#include "Engine/Scene/Component.h"

namespace Vantor::Common {

Engine::CancellationToken Extensions::LinkTo(const Engine::CancellationToken& token,
                                             const Engine::CancellationToken& target) {
    // The linked source is never disposed: its token lives on in the callers' hands.
    return Engine::CancellationTokenSource::CreateLinkedTokenSource({token, target}).Token();
}

Engine::CancellationToken Extensions::LinkTo(Engine::Component& component, const Engine::CancellationToken& target) {
    return LinkTo(component.GetCancellationTokenOnDestroy(), target);
}

}  // namespace Vantor::Common
