#pragma once

#include <stdexcept>
#include <string>

namespace Brannock::UI {

// An argument outside its allowed range; the message ends with the parameter's name.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "')"), _paramName(paramName) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// A missing argument.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// An argument that does not fit the call.
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A call the object's state does not allow.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A case the framework does not handle.
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A lookup of something that must be there.
class MissingComponentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Brannock::UI
