/*
 * Defines the concrete outcomes: an untyped one with a success flag and message, and a typed one
 * that adds a value. The typed class derives from the untyped one, and both reach the untyped
 * interface through virtual inheritance, so one flag and one message serve either view. Equality,
 * printing, cloning and hashing are virtual, so they cover the value even through an untyped
 * reference. Each typed override builds on the untyped part and then adds the value.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "IOperationResult.h"
#include "ResultText.h"

namespace Vantor::Common::Async::Operations {

// The default argument makes OperationResult<> the untyped outcome. That specialisation comes
// first because the typed template derives from it.
template <class T = void>
class OperationResult;

// An immutable outcome with value semantics: equal when the concrete class and every field match.
template <>
class OperationResult<void> : public virtual IOperationResult<void> {
public:
    OperationResult(bool isSuccess, std::optional<std::string> message)
        : _isSuccess(isSuccess), _message(std::move(message)) {}
    OperationResult(const OperationResult&) = default;
    // With no assignment and no setters, an outcome cannot change once built; the typed class
    // loses its assignment through this too.
    OperationResult& operator=(const OperationResult&) = delete;
    ~OperationResult() override = default;

    // Created once, on first use.
    static const std::shared_ptr<const IOperationResult<>>& Success();
    static std::shared_ptr<const IOperationResult<>> Failure(std::optional<std::string> message);

    bool IsSuccess() const override { return _isSuccess; }
    const std::optional<std::string>& Message() const override { return _message; }

    // The concrete class that equality requires on both sides.
    virtual const std::type_info& EqualityContract() const { return typeid(OperationResult<void>); }
    // Appends the member list of the record text; true when it appended anything.
    virtual bool PrintMembers(std::string& builder) const;
    virtual bool Equals(const OperationResult<void>& other) const;
    // A subclass must override this, or its clone would be cut down to the untyped part.
    virtual std::unique_ptr<OperationResult<void>> Clone() const { return std::make_unique<OperationResult<void>>(*this); }
    // "IsSuccess: True, Message: timeout"
    virtual std::string ToString() const;
    virtual std::size_t GetHashCode() const;

    // Dispatches on the left operand, so two typed outcomes seen through untyped references still
    // compare their values.
    friend bool operator==(const OperationResult<void>& a, const OperationResult<void>& b) {
        return &a == &b || a.Equals(b);
    }

protected:
    // Covers the untyped fields, for subclasses to mix their own into.
    std::size_t BaseHash() const;

private:
    bool _isSuccess;
    std::optional<std::string> _message;
};

template <class T>
class OperationResult : public OperationResult<void>, public virtual IOperationResult<T> {
public:
    // A success with an empty message.
    explicit OperationResult(T result) : OperationResult<void>(true, std::string()), _result(std::move(result)) {}
    // A failure has to bring a T as well, since Result returns a reference to it whatever the flag
    // says.
    OperationResult(T result, bool isSuccess, std::optional<std::string> message)
        : OperationResult<void>(isSuccess, std::move(message)), _result(std::move(result)) {}
    OperationResult(const OperationResult&) = default;

    const T& Result() const override { return _result; }

    // Makes outcomes of different value types unequal, even when flag and message match.
    const std::type_info& EqualityContract() const override { return typeid(OperationResult<T>); }

    bool PrintMembers(std::string& builder) const override {
        // The separator depends on the untyped part having written something, so the list cannot
        // begin with a comma.
        if (OperationResult<void>::PrintMembers(builder)) builder += ", ";
        builder += "Result = ";
        builder += detail::ResultText(_result);
        return true;
    }

    bool Equals(const OperationResult<void>& other) const override {
        if (!OperationResult<void>::Equals(other)) return false;
        // Without this, an outcome holding a NaN would not equal itself, because the value
        // comparison below would fail.
        if (this == &other) return true;
        const auto* typed = dynamic_cast<const OperationResult<T>*>(&other);
        return typed && ResultEquals(*typed);
    }
    // The cast selects the virtual overload; without it this method would call itself endlessly.
    bool Equals(const OperationResult<T>& other) const { return Equals(static_cast<const OperationResult<void>&>(other)); }

    std::unique_ptr<OperationResult<void>> Clone() const override { return std::make_unique<OperationResult<T>>(*this); }

    // "OperationResult { IsSuccess = True, Message = , Result = 42 }"
    std::string ToString() const override {
        std::string text = "OperationResult { ";
        if (PrintMembers(text)) text += ' ';
        text += '}';
        return text;
    }

    std::size_t GetHashCode() const override {
        std::size_t h = BaseHash();
        // A type without a std::hash is left out. Equal outcomes still hash alike, but those
        // differing just in the value collide.
        if constexpr (requires(const T& v) { std::hash<T>{}(v); }) {
            h = h * 31 + std::hash<T>{}(_result);
        }
        return h;
    }

private:
    // Values compare with their own equality; a type without one compares by identity.
    bool ResultEquals(const OperationResult<T>& other) const {
        if constexpr (std::equality_comparable<T>) {
            return _result == other._result;
        } else {
            // Two separate outcomes of such a type are therefore unequal, even a clone and its
            // source.
            return &_result == &other._result;
        }
    }

    T _result;
};

}  // namespace Vantor::Common::Async::Operations
