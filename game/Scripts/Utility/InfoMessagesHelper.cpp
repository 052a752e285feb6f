/*
 * Both connection-lost overloads end in ShowBuiltInMessage, which opens a BuiltInMessage through
 * the message manager with a key and a button callback and returns the resulting context.
 */
#include "Scripts/Utility/InfoMessagesHelper.h"

#include <utility>

#include "Scripts/UI/MessageBox/BuiltInMessage.h"
#include "Scripts/UI/UIFlow/MessageManager.h"

namespace Geartide::Utility {

std::shared_ptr<Brannock::UIFlow::IContext> InfoMessagesHelper::OpenConnectionLostMessage() {
    // The callback picks its message when the button is pressed, not when this one is opened.
    return OpenConnectionLostMessage([] { MessageManager::CloseLast(); });
}

std::shared_ptr<Brannock::UIFlow::IContext> InfoMessagesHelper::OpenConnectionLostMessage(
    std::function<void()> onButton) {
    return ShowBuiltInMessage("ConnectionLost", std::move(onButton));
}

std::shared_ptr<Brannock::UIFlow::IContext> InfoMessagesHelper::ShowBuiltInMessage(std::string key,
                                                                                    std::function<void()> onButton) {
    return MessageManager::Open<BuiltInMessage, BuiltInMessage::Data>({std::move(key), std::move(onButton)});
}

}  // namespace Geartide::Utility
