#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Vantor::Common {

// A folder that a file-system helper needs is not there.
class DirectoryNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument outside the range its operation takes; the text names the argument.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(std::string paramName, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "')"), _paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// The operation cannot be done on what it was given (a path with no folder part to create).
class InvalidOperationException : public std::logic_error {
public:
    InvalidOperationException() : std::logic_error("Operation is not valid due to the current state of the object.") {}
};

}  // namespace Vantor::Common
