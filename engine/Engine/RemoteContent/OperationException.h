#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine::RemoteContent {

// A failed operation of the content system. It can carry the error that caused it, so callers can
// walk the chain down to, say, the web request that failed.
class OperationException : public std::runtime_error {
public:
    explicit OperationException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    std::exception_ptr InnerException() const { return _inner; }

private:
    std::exception_ptr _inner;
};

// No location of the asked kind exists for a key.
class InvalidKeyException : public OperationException {
public:
    explicit InvalidKeyException(const std::string& key)
        : OperationException("No location found for the key '" + key + "'."), _key(key) {}
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

}  // namespace Engine::RemoteContent
