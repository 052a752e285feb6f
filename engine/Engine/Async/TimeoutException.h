#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// The platform's error for an operation that ran out of time.
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
    explicit TimeoutException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
