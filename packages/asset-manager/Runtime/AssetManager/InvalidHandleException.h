#pragma once

#include <stdexcept>

namespace Brannock::AssetManagement {

// The operation handle is not valid (released, or never started).
class InvalidHandleException : public std::runtime_error {
public:
    InvalidHandleException()
        : std::runtime_error("Exception of type 'Brannock.AssetManagement.InvalidHandleException' was thrown.") {}
};

}  // namespace Brannock::AssetManagement
