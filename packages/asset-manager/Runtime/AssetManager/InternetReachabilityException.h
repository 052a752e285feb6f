#pragma once

#include <stdexcept>

namespace Brannock::AssetManagement {

// The operation needs the network and the device reports none.
class InternetReachabilityException : public std::runtime_error {
public:
    InternetReachabilityException()
        : std::runtime_error("Exception of type 'Brannock.AssetManagement.InternetReachabilityException' was thrown.") {
    }
};

}  // namespace Brannock::AssetManagement
