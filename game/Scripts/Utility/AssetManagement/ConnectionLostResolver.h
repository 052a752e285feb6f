#pragma once

#include <memory>

#include "AssetManager/ILoadingErrorResolver.h"
#include "Engine/Async/Task.h"

namespace Brannock::UIFlow {
class IContext;
}

namespace Geartide::Utility::AssetManagement {

// Retries a failed download at once while the device has a network. Offline it shows the
// connection-lost message, one shared by every download failing meanwhile, and retries once the
// player has closed it. It only ever answers Retry.
class ConnectionLostResolver final : public Brannock::AssetManagement::ILoadingErrorResolver {
public:
    Engine::Task<Brannock::AssetManagement::LoadingErrorResolve> GetResolve() override;
    // Opens the message (the screen fade moved under it meanwhile) and waits until it has closed.
    static Engine::Task<void> OpenNewConnectionLostMessage();
    // The message open now, or null.
    static std::shared_ptr<Brannock::UIFlow::IContext> SharedContext();
};

}  // namespace Geartide::Utility::AssetManagement
