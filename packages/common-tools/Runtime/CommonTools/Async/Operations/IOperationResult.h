#pragma once

#include <optional>
#include <string>

namespace Vantor::Common::Async::Operations {

// IOperationResult<> is the untyped outcome, IOperationResult<T> adds the result value.
template <class T = void>
class IOperationResult;

// The outcome of an operation that reports failure as a value. A message can be nothing,
// which is not the same as an empty message.
template <>
class IOperationResult<void> {
public:
    virtual ~IOperationResult() = default;

    virtual bool IsSuccess() const = 0;
    bool IsFailure() const { return !IsSuccess(); }
    virtual const std::optional<std::string>& Message() const = 0;

    void Deconstruct(bool& isSuccess, bool& isFailure, std::optional<std::string>& message) const {
        isSuccess = IsSuccess();
        isFailure = IsFailure();
        message = Message();
    }
};

template <class T>
class IOperationResult : public virtual IOperationResult<void> {
public:
    virtual const T& Result() const = 0;

    using IOperationResult<void>::Deconstruct;
    void Deconstruct(bool& isSuccess, bool& isFailure, std::optional<std::string>& message, T& result) const {
        Deconstruct(isSuccess, isFailure, message);
        result = Result();
    }
};

}  // namespace Vantor::Common::Async::Operations
