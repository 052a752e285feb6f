#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Brannock::UIFlow {
class IContext;
}

namespace Geartide::Utility {

// Opens the game's built-in message boxes.
class InfoMessagesHelper {
public:
    InfoMessagesHelper() = delete;

    // Its button closes the top message box.
    static std::shared_ptr<Brannock::UIFlow::IContext> OpenConnectionLostMessage();
    static std::shared_ptr<Brannock::UIFlow::IContext> OpenConnectionLostMessage(std::function<void()> onButton);
    // The built-in message of the key, with one button that runs onButton.
    static std::shared_ptr<Brannock::UIFlow::IContext> ShowBuiltInMessage(std::string key,
                                                                          std::function<void()> onButton);
};

}  // namespace Geartide::Utility
