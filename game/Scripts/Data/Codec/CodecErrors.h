#pragma once

#include <stdexcept>
#include <string>

namespace Geartide::Data::Codec {

// Bytes that do not form a record of the expected shape (truncated, malformed, wrong types).
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const std::string& message) : std::runtime_error(message) {}
};

// A record that cannot be written (an absent list element, an undeclared sub-class).
class EncodeError : public std::runtime_error {
public:
    explicit EncodeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Geartide::Data::Codec
