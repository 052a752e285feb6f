/*
 * Answers a failed download by checking the network and, when offline, waiting for the
 * connection-lost message to close. The context of the open message is shared state: the first
 * failure stores it and later ones wait on it. It is removed once the message has closed or
 * failed.
 */
#include "Scripts/Utility/AssetManagement/ConnectionLostResolver.h"

#include <exception>

#include "Engine/Core/HostLocal.h"
#include "Engine/Network/Network.h"
#include "Scripts/UI/Elements/Fade.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/Utility/InfoMessagesHelper.h"
#include "UIFlow/Contexts/IContext.h"

namespace Geartide::Utility::AssetManagement {

namespace {
Engine::HostLocal<std::shared_ptr<Brannock::UIFlow::IContext>> s_sharedContext;
}

std::shared_ptr<Brannock::UIFlow::IContext> ConnectionLostResolver::SharedContext() { return s_sharedContext.Get(); }

Engine::Task<Brannock::AssetManagement::LoadingErrorResolve> ConnectionLostResolver::GetResolve() {
    if (!Engine::Network::IsReachable()) {
        if (auto shared = s_sharedContext.Get()) {
            // If three downloads fail offline, the first opens the message and the other two wait
            // here for the same one. The network is not checked again afterwards.
            co_await shared->WaitForCloseComplete();
        } else {
            co_await OpenNewConnectionLostMessage();
        }
    }
    co_return Brannock::AssetManagement::LoadingErrorResolve::Retry;
}

Engine::Task<void> ConnectionLostResolver::OpenNewConnectionLostMessage() {
    Fade::SetLayer(LayerHelper::Popup);
    auto context = InfoMessagesHelper::OpenConnectionLostMessage();
    // Stored before the first await, so a download failing while the message is up finds it and
    // opens no second one.
    s_sharedContext.Get() = context;
    std::exception_ptr failure;
    try {
        co_await context->WaitForCloseComplete();
    } catch (...) {
        // The message failed to open: the next failed download must be able to try again.
        failure = std::current_exception();
    }
    // Clears only its own entry, since another call may have stored a newer message during the
    // wait. This and the fade layer below are put back before a failure is rethrown.
    if (s_sharedContext.Get() == context) s_sharedContext.Get().reset();
    Fade::SetLayer(LayerHelper::MessageBox);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Geartide::Utility::AssetManagement
