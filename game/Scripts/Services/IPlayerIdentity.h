#pragma once

#include <optional>
#include <string>

namespace Geartide::Tools {

// Who the player is, as the identity service answers it once it is in the game: the installation's
// identifier, nothing until it was obtained. Without one the analytics back ends get no user id.
class IPlayerIdentity {
public:
    virtual ~IPlayerIdentity() = default;
    virtual std::optional<std::string> Id() const = 0;
};

// Whether the device is online, as the internet connection service answers it once it is in the
// game. Without one the game counts itself offline.
class IInternetConnection {
public:
    virtual ~IInternetConnection() = default;
    virtual bool IsConnected() const = 0;
};

}  // namespace Geartide::Tools
